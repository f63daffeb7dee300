#include "model/GameManager.h"

void GameManager::SetGameObject(const std::string& objectName, engine::RectTransform* node) {
    if (objectName == "Amz_Btn") {
        amzBtn = node;
    } else if (objectName == "Paypal_Btn") {
        paypalBtn = node;
    } else if (objectName == "Gold_Btn") {
        goldBtn = node;
    }
}
