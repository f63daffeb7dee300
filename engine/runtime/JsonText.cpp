#include "engine/runtime/JsonText.h"

#include <unordered_map>
#include <vector>

#include "engine/runtime/Debug.h"

namespace engine::json {

namespace {

/// Builds the value as the library's own reader does, but finds repeated members of a large object through
/// an index instead of a scan (the ordered object type only scans, so a text of many members would take
/// quadratic time), and bounds the nesting.
class Builder {
public:
    explicit Builder(int depthLimit) : depthLimit_(depthLimit) {}

    Json Take() { return std::move(root_); }

    bool null() { return Put(Json(nullptr)); }
    bool boolean(bool value) { return Put(Json(value)); }
    bool number_integer(Json::number_integer_t value) { return Put(Json(value)); }
    bool number_unsigned(Json::number_unsigned_t value) { return Put(Json(value)); }
    bool number_float(Json::number_float_t value, const std::string&) { return Put(Json(value)); }
    bool string(std::string& value) { return Put(Json(std::move(value))); }
    bool binary(Json::binary_t& value) { return Put(Json::binary(std::move(value))); }

    bool start_object(std::size_t) { return Open(Json::object()); }
    bool key(std::string& name) {
        key_ = std::move(name);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(Json::array()); }
    bool end_array() { return Close(); }

    template <class Exception>
    bool parse_error(std::size_t, const std::string&, const Exception& error) {
        throw error;
    }

private:
    /// Objects up to this many members are scanned for a repeated one: most are this small, and an index
    /// of their own would cost an allocation per member.
    static constexpr std::size_t scannedMembers = 16;

    struct Open_ {
        Json* value;
        // Made once the object outgrows a scan.
        std::unordered_map<std::string, std::size_t> members;
    };

    Json* Put(Json value) {
        if (open_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Open_& parent = open_.back();
        if (parent.value->is_array()) {
            parent.value->push_back(std::move(value));
            return &parent.value->back();
        }
        auto& members = parent.value->get_ref<Json::object_t&>();
        if (Json* repeated = Repeated(parent, members)) {
            *repeated = std::move(value);
            return repeated;
        }
        // The ordered object's own insert would scan it for the key again.
        members.Container::emplace_back(std::move(key_), std::move(value));
        return &members.back().second;
    }

    /// The member the current key names again, if any; a new key of an indexed object joins its index.
    Json* Repeated(Open_& parent, Json::object_t& members) {
        if (members.size() < scannedMembers) {
            for (auto& [name, member] : members) {
                if (name == key_) return &member;
            }
            return nullptr;
        }
        if (parent.members.empty()) {
            for (std::size_t index = 0; index < members.size(); ++index)
                parent.members.emplace((members.begin() + static_cast<std::ptrdiff_t>(index))->first, index);
        }
        const auto [slot, added] = parent.members.try_emplace(key_, members.size());
        return added ? nullptr : &(members.begin() + static_cast<std::ptrdiff_t>(slot->second))->second;
    }

    bool Open(Json container) {
        if (static_cast<int>(open_.size()) >= depthLimit_) {
            throw Json::parse_error::create(
                101, 0, "the text nests deeper than " + std::to_string(depthLimit_) + " levels", nullptr);
        }
        open_.push_back({Put(std::move(container)), {}});
        return true;
    }

    bool Close() {
        open_.pop_back();
        return true;
    }

    int depthLimit_;
    Json root_;
    std::vector<Open_> open_;
    std::string key_;
};

}  // namespace

Json Parse(std::string_view text, int depthLimit) {
    Builder builder(depthLimit);
    Json::sax_parse(text.begin(), text.end(), &builder);
    return builder.Take();
}

std::string Dump(const Json& json, std::string_view source, int indent) {
    try {
        return json.dump(indent);
    } catch (const Json::type_error&) {
        // The only type error of a dump is a text that is not UTF-8.
        Debug::LogWarning(std::string(source) + ": a text that is not UTF-8 was written with its bad bytes replaced");
        return json.dump(indent, ' ', false, Json::error_handler_t::replace);
    }
}

}  // namespace engine::json
