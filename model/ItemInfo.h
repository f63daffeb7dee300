#pragma once

/// One tool's stock (values of "ItemData", keyed by the tool id as text).
struct ItemInfo {
    int id = 0;
    int num = 0;

    ItemInfo() = default;
    ItemInfo(int toolId, int count) : id(toolId), num(count) {}

    bool operator==(const ItemInfo&) const = default;

    template <class Fields>
    void MapFields(Fields& fields) {
        fields("id", id);
        fields("num", num);
    }
};
