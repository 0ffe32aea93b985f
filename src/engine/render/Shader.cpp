/*
 * Turns shader text into a Shader asset and registers the loader for the `.shader` extension.
 * Parse goes through the text once, line by line: it strips comments, lets Declare record each
 * uniform as a value or a texture, and collects the code. The flags and the hash are taken from
 * the collected code, after comments and defaults are gone. A refused declaration ends the parse
 * with null, and the loader logs the reason with the path.
 */
#include "engine/render/Shader.h"

#include <algorithm>
#include <sstream>

#include "engine/content/Assets.h"
#include "engine/core/Log.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

AssetRef<Asset> LoadShader(const AssetFile& file) {
    std::string error;
    AssetRef<Shader> shader = Shader::Parse(Files::Read(file.path).value_or(""), error);
    if (!shader) Log::Error("{}:{}", file.path.string(), error);
    return shader;
}

const Assets::Format kShader(".shader", &LoadShader);

}  // namespace

AssetRef<Shader> Shader::Parse(std::string_view text, std::string& error) {
    auto shader = std::make_shared<Shader>();
    std::istringstream lines{std::string(text)};
    int number = 1;
    for (std::string line; std::getline(lines, line); ++number) {
        line = line.substr(0, line.find("//"));
        if (line.starts_with("uniform ")) {
            if (!shader->Declare(line)) {
                error = fmt::format("{}: a shader takes {} float or vec4 values and {} sampler2D textures", number,
                                    kMaxValues, kMaxTextures);
                return nullptr;
            }
            // `uniform float speed = 2.0;` becomes `uniform float speed ;`, after Declare has read
            // the default.
            line = line.substr(0, line.find_first_of("=;")) + ';';
        }
        // One line out for each line in, even a blank one, keeps line numbers equal to those of
        // the file.
        shader->m_code += line + '\n';
    }
    const auto mentions = [&](std::string_view word) { return shader->m_code.find(word) != std::string::npos; };
    shader->m_codeHash = std::hash<std::string>{}(shader->m_code);
    shader->m_shades = mentions("Shade(");
    shader->m_displaces = mentions("Displace(");
    shader->m_needsLocalSpace = shader->m_displaces || mentions("Position(");
    return shader;
}

bool Shader::Declares(std::string_view name) const {
    return std::ranges::find(m_values, name, &Value::name) != m_values.end();
}

/// Reads `uniform TYPE NAME [= DEFAULT];`.
bool Shader::Declare(std::string_view line) {
    std::string words(line);
    std::ranges::replace_if(
        words, [](char c) { return std::string_view("=;(),").find(c) != std::string_view::npos; }, ' ');
    std::istringstream in(words);
    std::string keyword, type, name;
    if (!(in >> keyword >> type >> name)) return false;

    if (type == "sampler2D") {
        m_textures.push_back(name);
        // An entry over the limit goes away with the shader, since Parse returns null on false.
        return m_textures.size() <= kMaxTextures;
    }
    Vec4 fallback(0.0f);
    // Skips the constructor word in `= vec4(1, 0, 0, 1)`. Without a default the reads fail and
    // leave 0; a float fills only x.
    if (type == "vec4") in >> keyword;
    in >> fallback.x >> fallback.y >> fallback.z >> fallback.w;
    m_values.push_back({name, type == "float", fallback});
    return (type == "float" || type == "vec4") && m_values.size() <= kMaxValues;
}

}  // namespace engine
