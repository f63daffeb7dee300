#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// Static calls into platform classes by class name and method name, with text and int arguments,
/// returning nothing or a boolean. The desktop build has no such classes, so every call fails with a
/// `JavaCallFault` unless a class was registered (tests register fakes).
///
/// Threads: calls and registrations may come from any thread; a class's handler runs on the calling
/// thread.
class JavaBridge {
public:
    using Argument = std::variant<std::string, int>;
    using Arguments = std::vector<Argument>;
    /// Answers one static call; the result is used by `CallStaticBool` and ignored by `CallStatic`.
    /// It throws `JavaCallFault` for a method it does not have.
    using ClassHandler = std::function<bool(std::string_view method, const Arguments& arguments)>;

    /// Keeps a registered class available while it lives.
    class Registration {
    public:
        Registration(Registration&& other) noexcept;
        Registration& operator=(Registration&& other) noexcept;
        Registration(const Registration&) = delete;
        Registration& operator=(const Registration&) = delete;
        ~Registration();

    private:
        friend class JavaBridge;
        explicit Registration(std::uint64_t id) : id_(id) {}
        std::uint64_t id_ = 0;
    };

    /// Makes `className` callable; a later registration of the same name hides this one while it lives.
    [[nodiscard]] static Registration RegisterClass(std::string className, ClassHandler handler);

    static void CallStatic(std::string_view className, std::string_view method, const Arguments& arguments = {});
    static bool CallStaticBool(std::string_view className, std::string_view method, const Arguments& arguments = {});

private:
    static bool Call(std::string_view className, std::string_view method, const Arguments& arguments);
    static void Unregister(std::uint64_t id);
};

}  // namespace engine
