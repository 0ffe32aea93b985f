#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"

/// Shows this app's own text for a key on the label of its object.
class LocalizedTextAppSpecific : public engine::Component {
public:
    /// Without the app's code, which is put before it.
    std::string key;

    static void Describe(engine::Schema<LocalizedTextAppSpecific>& schema);

    void Localize();

private:
    void OnStart() override;
    void OnLocalize() { Localize(); }
};

/// Replaces each "[KEY]" in the text that the label of its object starts with.
class LocalizedRichText : public engine::Component {
public:
    static std::string process(std::string_view text);

private:
    void OnStart() override;
    void OnLocalize();

    std::string m_source;
};
