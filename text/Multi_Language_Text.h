#pragma once

#include "text/LanguageFollower.h"

/// Shows line `id` of the language entry's text table on the label of its object ("+" breaks the line),
/// from its creation (entry 0 keeps the template's text) and again on every `LANGUAGE_CHANGE`.
/// A line the table lacks, or leaves empty, is logged as a warning and the label keeps its text.
class Multi_Language_Text : public LanguageFollower {
public:
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Multi_Language_Text>(*this); }

    int id = 0;

    void LanguageChange() override;
};
