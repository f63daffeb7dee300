#include "cashout/OrderRecordLayer.h"

#include <gtest/gtest.h>

#include "tests/cashout/CashoutScene.h"

namespace {

using quintile::test::CashoutScene;

class OrderRecordLayerTest : public CashoutScene {
protected:
    void AddOrder(const std::string& key, engine::DateTime when, const std::string& kind, int dollars) {
        model().orderList.push_back(key);
        model().OrderDic()[key] = OrderInfo(StoredTime::Write(when), kind, dollars, "Under Review");
    }
    void Open() {
        GameManager::GetInstance().ShowGameObject("OrderRecordLayer");
        harness.Advance(0.6f);
    }
    std::string Cell(int row, int part) {
        return Find("Infos")
            ->GetTransform()
            ->GetChild(row)
            ->GetChild(part)
            ->GetGameObject()
            ->GetComponent<engine::Text>()
            ->text;
    }
};

TEST_F(OrderRecordLayerTest, RowsShowTheStoredOrdersOldestFirst) {
    Open();
    EXPECT_FALSE(Shown("Row_0"));
    EXPECT_EQ(analytics.Take(), (std::vector<quintile::test::RecordingAnalytics::Event>{{"Redeem", "Show_US"}}));
    ClearScreens();

    AddOrder("PPBtn_1", engine::DateTime(2025, 1, 5, 9, 0, 0), "Paypal", 300);
    AddOrder("AmzBtn_2", engine::DateTime(2025, 2, 14, 9, 0, 0), "Amazon", 500);
    SetCulture(6);
    AddOrder("Specoial", engine::DateTime(2025, 12, 31, 23, 0, 0), "Paypal", 980);
    Open();
    EXPECT_TRUE(Shown("Row_2"));
    EXPECT_FALSE(Shown("Row_3"));
    EXPECT_EQ(Cell(0, 0), "01/05/2025");
    EXPECT_EQ(Cell(1, 0), "02/14/2025");
    EXPECT_EQ(Cell(2, 0), "12/31/2025") << "written under another culture, still read";
    EXPECT_EQ(Cell(1, 2), "$500");
    EXPECT_EQ(Cell(2, 3), "Under Review");
}

TEST_F(OrderRecordLayerTest, LargeRatesSwitchToTheExponentForm) {
    AddOrder("PPBtn_1", harness.Now(), "Paypal", 300);
    AddOrder("PPBtn_3", harness.Now(), "Paypal", 1000);
    SetLanguage(1);
    Open();
    EXPECT_EQ(Cell(0, 2), "Rp4200000");
    ClearScreens();
    SetLanguage(4);
    Open();
    EXPECT_EQ(Cell(1, 2), "₫2.2E+07");
}

}  // namespace
