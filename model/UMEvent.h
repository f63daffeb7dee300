/*
 * Holds a plain record of flags that start false and lists them by name for the visitor passed to
 * `MapFields`. Setting and testing the flags is left to the code that sends the events. Comparison
 * covers the whole record, so two copies differ as soon as one flag does.
 */
#pragma once

/// The once-only analytics events (file "UMEvent"): a flag is set and saved when its event is sent, and
/// the event is not sent again while it is true.
struct UMEvent {
    bool loading = false;
    bool isOpen = false;
    bool stay30s = false;
    bool activity1First = false;
    bool activity1Confirm = false;
    bool activity2Stay = false;
    bool guide = false;
    bool firstMove = false;
    bool lv7 = false;
    bool lv9 = false;
    bool lv11 = false;
    bool lv13 = false;
    bool lv15 = false;
    bool lv18 = false;
    bool pp500 = false;
    bool pp800 = false;
    bool pp950 = false;
    bool pp1000 = false;
    bool amz300 = false;
    bool amz400 = false;
    bool amz480 = false;
    bool amz500 = false;
    bool activity3Show = false;
    bool activity3Close = false;
    bool activity3Video = false;
    bool activity4 = false;
    bool activity5 = false;

    bool operator==(const UMEvent&) const = default;

    // The visitor gets a name and a reference to the flag itself, so one list can serve both
    // reading and writing. A new flag needs a line here as well as its declaration: the defaulted
    // comparison picks it up alone, but this list does not, and the compiler reports nothing.
    template <class Fields>
    void MapFields(Fields& fields) {
        fields("loading", loading);
        fields("isOpen", isOpen);
        fields("stay30s", stay30s);
        fields("activity1First", activity1First);
        fields("activity1Confirm", activity1Confirm);
        fields("activity2Stay", activity2Stay);
        fields("guide", guide);
        fields("firstMove", firstMove);
        fields("lv7", lv7);
        fields("lv9", lv9);
        fields("lv11", lv11);
        fields("lv13", lv13);
        fields("lv15", lv15);
        fields("lv18", lv18);
        fields("pp500", pp500);
        fields("pp800", pp800);
        fields("pp950", pp950);
        fields("pp1000", pp1000);
        fields("amz300", amz300);
        fields("amz400", amz400);
        fields("amz480", amz480);
        fields("amz500", amz500);
        fields("activity3Show", activity3Show);
        fields("activity3Close", activity3Close);
        fields("activity3Video", activity3Video);
        fields("activity4", activity4);
        fields("activity5", activity5);
    }
};
