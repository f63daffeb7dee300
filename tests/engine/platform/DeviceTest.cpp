/*
 * Checks how the device's language and region are worked out. ParseLocale is tested on its own
 * with a table of locale names; then engines are built under a changed environment to see which
 * variable wins, and with settings that override it. Each engine lives in its own block, so it is
 * gone before the next is built.
 */
#include "engine/platform/Device.h"

#include <gtest/gtest.h>

#include "engine/main/Engine.h"
#include "tests/support/ScopedEnvironment.h"

namespace {

using engine::Device;
using engine::SystemLanguage;

TEST(DeviceTest, LanguageAndRegionComeFromTheLocaleName) {
    struct Case {
        const char* name;
        SystemLanguage language;
        const char* region;
    };
    // The codeset after the dot and the modifier after @ are dropped, either letter case is read,
    // and the old code "in" still means Indonesian. C, POSIX and an empty name give English
    // without a region. An unknown language keeps its region, as sr_RS@latin gives RS.
    const Case cases[] = {
        {"es_MX.UTF-8", SystemLanguage::Spanish, "MX"},
        {"pt_BR", SystemLanguage::Portuguese, "BR"},
        {"ar_EG.UTF-8", SystemLanguage::Arabic, "EG"},
        {"id_ID.UTF-8", SystemLanguage::Indonesian, "ID"},
        {"in_ID", SystemLanguage::Indonesian, "ID"},
        {"th_TH.TIS-620", SystemLanguage::Thai, "TH"},
        {"ja_JP.eucJP", SystemLanguage::Japanese, "JP"},
        {"tr_TR.UTF-8", SystemLanguage::Turkish, "TR"},
        {"vi_VN", SystemLanguage::Vietnamese, "VN"},
        {"fil_PH.UTF-8", SystemLanguage::Filipino, "PH"},
        {"en_ph", SystemLanguage::English, "PH"},
        {"sr_RS@latin", SystemLanguage::Unknown, "RS"},
        {"de", SystemLanguage::German, ""},
        {"ES", SystemLanguage::Spanish, ""},
        {"C", SystemLanguage::English, ""},
        {"C.UTF-8", SystemLanguage::English, ""},
        {"POSIX", SystemLanguage::English, ""},
        {"", SystemLanguage::English, ""},
    };
    for (const auto& [name, language, region] : cases) {
        const Device::Locale locale = Device::ParseLocale(name);
        EXPECT_EQ(locale.language, language) << name;
        EXPECT_EQ(locale.region, region) << name;
    }
}

TEST(DeviceTest, EnvironmentIsReadInPosixOrderAndSettingsWin) {
    quintile::test::ScopedEnvironment environment;
    environment.Set("LANG", "tr_TR.UTF-8");
    environment.Set("LC_MESSAGES", "ja_JP.UTF-8");
    // LC_ALL must be out of the way here, since it would win over LC_MESSAGES.
    environment.Set("LC_ALL", std::nullopt);
    {
        engine::Engine engine;
        EXPECT_EQ(Device::Language(), SystemLanguage::Japanese) << "LC_MESSAGES before LANG";
    }
    environment.Set("LC_ALL", "es_CO.UTF-8");
    {
        engine::Engine engine;
        EXPECT_EQ(Device::Language(), SystemLanguage::Spanish) << "LC_ALL before everything";
        EXPECT_EQ(Device::Region(), "CO");
    }
    {
        engine::EngineSettings settings;
        // LC_ALL still says es_CO, so Arabic can come only from the settings. Their letter case
        // does not matter, and the region is reported in capitals.
        settings.language = "AR";
        settings.region = "sa";
        engine::Engine engine(settings);
        EXPECT_EQ(Device::Language(), SystemLanguage::Arabic);
        EXPECT_EQ(Device::Region(), "SA");
    }
}

TEST(DeviceTest, HeadlessHasNoTouch) {
    engine::Engine engine;
    EXPECT_FALSE(Device::IsTouchDevice());
}

}  // namespace
