#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/JavaBridge.h"
#include "engine/runtime/Debug.h"
#include "sdk/KestroAndroid.h"

namespace quintile::test {

/// Stands in for the plugin class and records what the bridge sends, as plugin calls written
/// "logEventStatus(PayPal_turn_on, 1)". The offline bridge's event and error log lines are read back
/// into the same form, so a test of the bridge singleton reads alike in either build.
///
/// Make it after the harness (the engine clears log hooks when it starts). Calls may come from any thread.
class PluginCalls {
public:
    PluginCalls()
        : registration(engine::JavaBridge::RegisterClass(
              std::string(KestroNS::KestroAndroid::pluginClassName),
              [this](std::string_view method, const engine::JavaBridge::Arguments& arguments) {
                  Record(Format(method, arguments));
                  return method.starts_with("has") && hasAds.load();
              })),
          hook(engine::Debug::AddThreadedLogHook(
              [this](const std::string& line, const std::string&, engine::LogType type) {
                  if (type == engine::LogType::Log) ReadOfflineLine(line);
              })) {}
    ~PluginCalls() { engine::Debug::RemoveHook(hook); }
    PluginCalls(const PluginCalls&) = delete;
    PluginCalls& operator=(const PluginCalls&) = delete;

    /// Every call, in order.
    std::vector<std::string> All() const {
        std::lock_guard lock(mutex);
        return calls;
    }
    /// The analytics events and error reports only.
    std::vector<std::string> Sent() const {
        std::vector<std::string> sent;
        for (const auto& call : All()) {
            if (call.starts_with("logEvent") || call.starts_with("reportError")) sent.push_back(call);
        }
        return sent;
    }
    void Clear() {
        std::lock_guard lock(mutex);
        calls.clear();
    }

    /// What the plugin's "has" queries answer.
    std::atomic<bool> hasAds = true;

private:
    static std::string Format(std::string_view method, const engine::JavaBridge::Arguments& arguments) {
        std::string call(method);
        call += '(';
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            if (i > 0) call += ", ";
            if (const auto* text = std::get_if<std::string>(&arguments[i])) {
                call += *text;
            } else {
                call += std::to_string(std::get<int>(arguments[i]));
            }
        }
        return call + ')';
    }

    // The offline bridge's lines: "LogEventStatus name: N value: V" and so on; a report's title is
    // dropped, as the plugin never receives it.
    void ReadOfflineLine(std::string_view line) {
        struct Form {
            std::string_view prefix, method, separator;
            bool keepSecond;
        };
        static constexpr Form forms[] = {
            {"LogEvent name ", "logEvent", "", false},
            {"LogEventStatus name: ", "logEventStatus", " value: ", true},
            {"LogEventNormal name: ", "logEventNormal", " value: ", true},
            {"ReportError msg: ", "reportError", " title: ", false},
        };
        for (const Form& form : forms) {
            if (!line.starts_with(form.prefix)) continue;
            line.remove_prefix(form.prefix.size());
            if (form.separator.empty()) return Record(std::string(form.method) + "(" + std::string(line) + ")");
            const auto split = form.keepSecond ? line.find(form.separator) : line.rfind(form.separator);
            std::string call = std::string(form.method) + "(" + std::string(line.substr(0, split));
            if (form.keepSecond) call += ", " + std::string(line.substr(split + form.separator.size()));
            return Record(call + ")");
        }
    }

    void Record(std::string call) {
        std::lock_guard lock(mutex);
        calls.push_back(std::move(call));
    }

    mutable std::mutex mutex;
    std::vector<std::string> calls;
    engine::JavaBridge::Registration registration;
    engine::Debug::HookId hook;
};

}  // namespace quintile::test
