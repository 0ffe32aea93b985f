/*
 * Reads a StringParam from a plain text or from a map of its fields.
 */
#include "framework/modular/StringParam.h"

#include "engine/content/Schema.h"

using namespace engine;

namespace PW::Modular {

void StringParam::Describe(Schema<StringParam>& schema) {
    schema.Field("UseConstant", &StringParam::UseConstant)
        .Field("ConstantValue", &StringParam::ConstantValue)
        .Field("Variable", &StringParam::Variable);
}

void ReadValue(StringParam& param, const Node& node, Reader& reader) {
    // Set before ReadFields, so that a UseConstant given in the map has the last word.
    param.UseConstant = !node.IsMap() || !node["Variable"];
    if (node.IsMap()) return TypeOf<StringParam>().ReadFields(&param, node, reader);
    param.ConstantValue = node.Text();
}

}  // namespace PW::Modular
