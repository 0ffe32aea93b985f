/*
 * Builds one GL program for a combination of shader, mask and texturing, and loads its uniforms
 * before drawing. The constructor joins shared code, the shader's own code and a main function for
 * each stage, links them and looks up the uniforms. Use then makes the program current and sends
 * the values of one Shading, which must have the same shader, and a mask if and only if the
 * constructor's had one. If linking fails, the name becomes 0 and Use returns false.
 */
#include "engine/render/backend/Program.h"

#include <GLES3/gl3.h>

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/backend/Texture.h"

namespace engine {
namespace {

// Unit 0 holds the picture.
constexpr int kMaskUnit = 1;
// The shader's texture i sits on unit 2 + i; LocateUniforms and Use both count this way and have
// to agree.
constexpr int kFirstShaderUnit = 2;

// Compiled into both stages, so VARYING and PIXEL_STEP have to be defined before it. Position
// turns vUv into local units: a frame at (-2, 0) of size (4, 2) has (0, 1) at its middle. Edge
// gives a ramp about one pixel wide around zero. The closing line directive makes compiler
// messages count from the shader's own first line.
constexpr const char* kShared = R"(
uniform vec2 uScreen;
uniform float uTime;
uniform vec4 uFrame;
VARYING vec2 vPixel;
VARYING vec2 vTexel;
VARYING vec2 vUv;
VARYING vec4 vColor;

vec2 Position() { return uFrame.xy + vUv * uFrame.zw; }
vec4 Straighten(vec4 color) { return vec4(color.rgb / max(color.a, 0.001), color.a); }
vec4 Sample(sampler2D picture, vec2 uv) { return Straighten(texture(picture, vec2(uv.x, 1.0 - uv.y))); }
float Edge(float value) { return clamp(value / max(PIXEL_STEP(value), 1e-6) + 0.5, 0.0, 1.0); }
#line 1
)";

// Vertex shaders have no fwidth, so the step is a constant there.
constexpr const char* kVertexDefines = "#define VARYING out\n#define PIXEL_STEP(value) 1.0\n";
// Displace works in local units. Only the difference it makes goes through uAxes, which turns it
// into pixels without adding the placement's origin. vUv has to be set before Position is called.
constexpr const char* kVertexMain = R"(
layout(location = 0) in vec2 aPixel;
layout(location = 1) in vec2 aTexel;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat2 uAxes;

void main() {
    vTexel = aTexel;
    vUv = aUv;
    vColor = aColor;
    vPixel = aPixel;
#if DISPLACES
    vPixel += uAxes * (Displace(Position()) - Position());
#endif
    gl_Position = vec4(vPixel / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

constexpr const char* kFragmentDefines = "#define VARYING in\n#define PIXEL_STEP(value) fwidth(value)\n";
// Colours arrive premultiplied, are straightened for Shade and are multiplied by alpha again
// afterwards. Outside its texture the mask covers nothing. A cover of 0.25 keeps a quarter of the
// colour, or three quarters when inverted. The explicit level avoids derivatives, which are
// undefined inside such a branch.
constexpr const char* kFragmentMain = R"(
uniform sampler2D uPicture;
uniform sampler2D uMask;
uniform mat3x2 uPixelsToMask;
uniform float uInvertMask;
out vec4 result;

void main() {
    result = vColor;
#if TEXTURED
    result *= texture(uPicture, vTexel);
#endif
#if SHADES
    result = clamp(Shade(Straighten(result)), 0.0, 1.0);
    result.rgb *= result.a;
#endif
#if MASKED
    vec2 maskUv = uPixelsToMask * vec3(vPixel, 1.0);
    float cover = maskUv == clamp(maskUv, 0.0, 1.0) ? textureLod(uMask, maskUv, 0.0).a : 0.0;
    result *= abs(uInvertMask - cover);
#endif
}
)";

// Serves both shaders and programs, as their log functions have the same signature. Text beyond
// 1023 characters is cut off.
std::string InfoLog(GLuint name, decltype(glGetShaderInfoLog) read) {
    std::array<char, 1024> text{};
    read(name, text.size(), nullptr, text.data());
    return text.data();
}

/// Returns the compiler's complaints, if any.
std::string Attach(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    std::string complaints = InfoLog(shader, glGetShaderInfoLog);
    // GL keeps an attached shader until its program is deleted, so it can be released here
    // already.
    glDeleteShader(shader);
    return complaints;
}

void Bind(int unit, const Texture* texture) {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, texture ? texture->Name() : 0);
    // Unit 0 is made active again, so that a later bind which names no unit reaches the picture's.
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace

Program::Program(const Shading& shading, bool isTextured) : m_name(glCreateProgram()) {
    const Shader* shader = shading.shader;
    // The version directive has to be the very first thing in the source, so this head goes before
    // everything else. The flags are printed as 0 or 1 for the #if lines.
    const std::string head = fmt::format(
        "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\n"
        "#define TEXTURED {:d}\n#define MASKED {:d}\n#define SHADES {:d}\n#define DISPLACES {:d}\n",
        isTextured, shading.mask != nullptr, shader && shader->Shades(), shader && shader->Displaces());
    const std::string body = kShared + (shader ? shader->Code() : std::string());
    std::string complaints = Attach(m_name, GL_VERTEX_SHADER, head + kVertexDefines + body + kVertexMain);
    complaints += Attach(m_name, GL_FRAGMENT_SHADER, head + kFragmentDefines + body + kFragmentMain);
    glLinkProgram(m_name);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(m_name, GL_LINK_STATUS, &isLinked);
    if (isLinked) {
        LocateUniforms(shader);
    } else {
        Log::Error("{}: {}{}", shader ? shader->Name() : "built-in shader", complaints,
                   InfoLog(m_name, glGetProgramInfoLog));
        // A name of 0 makes Use refuse the program, and GL ignores it when the destructor deletes
        // it.
        glDeleteProgram(std::exchange(m_name, 0));
    }
}

Program::~Program() {
    glDeleteProgram(m_name);
}

void Program::LocateUniforms(const Shader* shader) {
    // A uniform that the linked program doesn't use gives -1, which the glUniform calls silently
    // ignore, so no result is checked.
    const auto locate = [&](const std::string& name) { return glGetUniformLocation(m_name, name.c_str()); };
    m_screen = locate("uScreen");
    m_time = locate("uTime");
    m_frame = locate("uFrame");
    m_axes = locate("uAxes");
    m_pixelsToMask = locate("uPixelsToMask");
    m_invertMask = locate("uInvertMask");

    // Setting a uniform affects the current program, so this has to come before the sampler units
    // are assigned. uPicture isn't set, because samplers start at unit 0.
    glUseProgram(m_name);
    glUniform1i(locate("uMask"), kMaskUnit);
    if (!shader) return;
    for (std::size_t i = 0; i < shader->Values().size(); ++i) m_values[i] = locate(shader->Values()[i].name);
    int unit = kFirstShaderUnit;
    for (const std::string& texture : shader->Textures()) glUniform1i(locate(texture), unit++);
}

bool Program::Use(const Shading& shading, Vec2 screenSize) const {
    if (m_name == 0) return false;
    glUseProgram(m_name);
    glUniform2fv(m_screen, 1, &screenSize.x);

    if (const Shader* shader = shading.shader) {
        const Area& frame = shading.localFrame;
        glUniform1f(m_time, Time::Now());
        glUniform4f(m_frame, frame.min.x, frame.min.y, frame.Size().x, frame.Size().y);
        // Just the two axes, without the origin, as they are applied to a displacement and not to
        // a point.
        const glm::mat2 axes(shading.localToPixels.x, shading.localToPixels.y);
        glUniformMatrix2fv(m_axes, 1, GL_FALSE, &axes[0].x);
        // The call has to match the uniform's declared type; for a scalar only the first component
        // is read.
        for (std::size_t i = 0; i < shader->Values().size(); ++i) {
            (shader->Values()[i].isScalar ? glUniform1fv : glUniform4fv)(m_values[i], 1, &shading.values[i].x);
        }
        for (int i = 0; i < std::ssize(shader->Textures()); ++i) Bind(kFirstShaderUnit + i, shading.textures[i]);
    }
    if (shading.mask) {
        // Three columns of two: the axes and the origin, so that multiplying by (x, y, 1) also
        // applies the offset.
        const glm::mat3x2 toMask(shading.pixelsToMask.x, shading.pixelsToMask.y, shading.pixelsToMask.origin);
        glUniformMatrix3x2fv(m_pixelsToMask, 1, GL_FALSE, &toMask[0].x);
        glUniform1f(m_invertMask, shading.invertMask ? 1.0f : 0.0f);
        Bind(kMaskUnit, shading.mask);
    }
    return true;
}

}  // namespace engine
