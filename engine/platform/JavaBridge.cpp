/*
 * Keeps a list of named handlers behind one mutex and routes static calls to them. Registering a
 * class appends an entry with a fresh id and hands back a move-only token; destroying the token
 * removes that entry by its id. Both public call forms go through one lookup, which picks a
 * handler under the lock and runs it after the lock is released.
 */
#include "engine/platform/JavaBridge.h"

#include <algorithm>
#include <mutex>
#include <utility>

#include "engine/platform/JavaCallFault.h"

namespace engine {

namespace {

struct RegisteredClass {
    std::uint64_t id;
    std::string name;
    // Shared, so a call that has already copied the pointer can finish even if the class is
    // unregistered meanwhile.
    std::shared_ptr<const JavaBridge::ClassHandler> handler;
};

// Process-wide like the platform's own class table, and locked: the log forwards errors from any thread.
struct ClassTable {
    std::mutex mutex;
    std::vector<RegisteredClass> classes;
    // Starts at 1 because a registration holding 0 owns no entry, as after a move.
    std::uint64_t nextId = 1;
};

ClassTable& Table() {
    static ClassTable table;
    return table;
}

}  // namespace

JavaBridge::Registration::Registration(Registration&& other) noexcept : id_(std::exchange(other.id_, 0)) {}

JavaBridge::Registration& JavaBridge::Registration::operator=(Registration&& other) noexcept {
    if (this != &other) {
        // Without this the old entry would stay callable with no owner left to remove it.
        if (id_ != 0) Unregister(id_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

JavaBridge::Registration::~Registration() {
    if (id_ != 0) Unregister(id_);
}

JavaBridge::Registration JavaBridge::RegisterClass(std::string className, ClassHandler handler) {
    auto& table = Table();
    std::lock_guard lock(table.mutex);
    const std::uint64_t id = table.nextId++;
    table.classes.push_back({id, std::move(className), std::make_shared<const ClassHandler>(std::move(handler))});
    return Registration(id);
}

void JavaBridge::Unregister(std::uint64_t id) {
    auto& table = Table();
    std::lock_guard lock(table.mutex);
    std::erase_if(table.classes, [id](const RegisteredClass& entry) { return entry.id == id; });
}

bool JavaBridge::Call(std::string_view className, std::string_view method, const Arguments& arguments) {
    std::shared_ptr<const ClassHandler> handler;
    {
        auto& table = Table();
        std::lock_guard lock(table.mutex);
        // Searched from the newest entry: with one name registered as ids 1 and 2, id 2 answers
        // until it is removed, then id 1 again.
        const auto it = std::find_if(table.classes.rbegin(), table.classes.rend(),
                                     [className](const RegisteredClass& entry) { return entry.name == className; });
        if (it != table.classes.rend()) handler = it->handler;
    }
    // Called outside the lock: a handler may log, and the log may call back into the bridge.
    if (!handler) throw JavaCallFault("class '" + std::string(className) + "' is not available on this platform");
    return (*handler)(method, arguments);
}

void JavaBridge::CallStatic(std::string_view className, std::string_view method, const Arguments& arguments) {
    Call(className, method, arguments);
}

bool JavaBridge::CallStaticBool(std::string_view className, std::string_view method, const Arguments& arguments) {
    return Call(className, method, arguments);
}

}  // namespace engine
