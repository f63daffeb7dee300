#include "sdk/KestroSDKUtils.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/testing/Harness.h"
#include "model/GameManager.h"
#include "tests/sdk/PluginCalls.h"

namespace {

using KestroNS::KestroSDKUtils;

TEST(KestroSDKUtilsTest, FunnelEventsGoStraightToTheBridgeWhateverTheSwitch) {
    engine::testing::Harness harness;
    quintile::test::PluginCalls plugin;
    ASSERT_EQ(GameManager::GetInstance().switchState, -1);
    auto& utils = KestroSDKUtils::GetInstance();
    utils.PpClientOpen();
    utils.PpHomePageImpression();
    utils.PpRewardPageImpression();
    utils.PpRewardPageRewardBtnClick();
    utils.PpRewardPageRewardSuccess();
    EXPECT_THAT(plugin.Sent(), testing::ElementsAre("logEvent(Paypal_client_open)", "logEvent(Paypal_homepage)",
                                                    "logEvent(PayPal_impression)", "logEvent(PayPal_click)",
                                                    "logEvent(PayPal_reward_success)"));
}

}  // namespace
