#pragma once

#include "framework/modular/Variables.h"

namespace engine {
class Node;
class Reader;
}  // namespace engine

namespace PW::Modular {

/// A text that is either constant or shared. In content: the text itself, or `{Variable: SomeAsset}`.
struct StringParam {
    bool UseConstant = true;
    std::string ConstantValue;
    engine::AssetRef<StringVariable> Variable;

    static void Describe(engine::Schema<StringParam>& schema);

    const std::string& Value() const { return UseConstant || !Variable ? ConstantValue : Variable->text(); }
};

void ReadValue(StringParam& param, const engine::Node& node, engine::Reader& reader);

}  // namespace PW::Modular
