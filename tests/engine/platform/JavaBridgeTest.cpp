/*
 * Checks static calls to Java classes through JavaBridge on a desktop, where a class exists only
 * while a handler is registered for its name. FakePlugin supplies such a handler, which records
 * the calls and answers them. The Registration it hands out keeps the handler in place; once that
 * is destroyed, calls throw JavaCallFault again.
 */
#include "engine/platform/JavaBridge.h"

#include <gtest/gtest.h>

#include <mutex>
#include <thread>

#include "engine/platform/JavaCallFault.h"

namespace {

using engine::JavaBridge;

constexpr const char* pluginClass = "com.kestro.android.sdk.KestroPlugin";

/// A stand-in for the plugin class: records every static call and answers "has" queries.
struct FakePlugin {
    struct Call {
        std::string method;
        JavaBridge::Arguments arguments;
        friend bool operator==(const Call&, const Call&) = default;
    };

    // The handler holds this object's address, so the FakePlugin must outlive the Registration
    // returned here.
    JavaBridge::Registration Register() {
        return JavaBridge::RegisterClass(pluginClass,
                                         [this](std::string_view method, const JavaBridge::Arguments& arguments) {
                                             // The handler runs on the thread that makes the call,
                                             // and the test also calls from a second thread.
                                             std::lock_guard lock(mutex);
                                             // Recorded before the throw below, so a call that
                                             // fails still appears in the list.
                                             calls.push_back({std::string(method), arguments});
                                             if (method == "missing")
                                                 throw engine::JavaCallFault("no method 'missing'");
                                             return method == "hasRewardedVideoAd";
                                         });
    }

    std::mutex mutex;
    std::vector<Call> calls;
};

TEST(JavaBridgeTest, DesktopHasNoClasses) {
    EXPECT_THROW(JavaBridge::CallStatic(pluginClass, "init", {std::string("1.0.8")}), engine::JavaCallFault);
    EXPECT_THROW(JavaBridge::CallStaticBool(pluginClass, "hasRewardedVideoAd", {}), engine::JavaCallFault);
}

TEST(JavaBridgeTest, FakeClassRecordsStaticCallsWithTheirArgumentsAndAnswers) {
    FakePlugin plugin;
    {
        // The block ends the registration before the test reads the calls without the lock and
        // checks that the class is gone.
        const auto registration = plugin.Register();
        JavaBridge::CallStatic(pluginClass, "showBannerAd", {2});
        EXPECT_TRUE(JavaBridge::CallStaticBool(pluginClass, "hasRewardedVideoAd", {std::string("revive")}));
        EXPECT_FALSE(JavaBridge::CallStaticBool(pluginClass, "hasInterstitialAd", {std::string("menu")}));
        // Joining at once fixes the order of the recorded calls, which the comparison below relies
        // on.
        std::thread([] { JavaBridge::CallStatic(pluginClass, "reportError", {std::string("EXCEPTION: x")}); }).join();
        EXPECT_THROW(JavaBridge::CallStatic(pluginClass, "missing"), engine::JavaCallFault);
    }
    using Call = FakePlugin::Call;
    const std::vector<Call> expected{
        {"showBannerAd", {2}},
        {"hasRewardedVideoAd", {std::string("revive")}},
        {"hasInterstitialAd", {std::string("menu")}},
        {"reportError", {std::string("EXCEPTION: x")}},
        {"missing", {}},
    };
    EXPECT_EQ(plugin.calls, expected);
    EXPECT_THROW(JavaBridge::CallStatic(pluginClass, "toStore"), engine::JavaCallFault)
        << "the class goes with its registration";
}

}  // namespace
