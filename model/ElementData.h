/*
 * Equality compares all the fields by default, but only those listed in MapFields reach the
 * mapper, so a new field needs a line there.
 */
#pragma once

/// One saved board cell (elements of "Element_List").
struct ElementData {
    int x = 0;
    int y = 0;
    int lv = 0;
    bool giftTag = false;

    ElementData() = default;
    ElementData(int column, int row, int level, bool gift) : x(column), y(row), lv(level), giftTag(gift) {}

    bool operator==(const ElementData&) const = default;

    template <class Fields>
    void MapFields(Fields& fields) {
        fields("x", x);
        fields("y", y);
        fields("lv", lv);
        fields("giftTag", giftTag);
    }
};
