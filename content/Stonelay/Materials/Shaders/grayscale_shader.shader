// Drains the colour: 0 leaves it, 1 is grey.
uniform float _EffectAmount = 0.0;

vec4 Shade(vec4 color) {
    return vec4(mix(color.rgb, vec3(dot(color.rgb, vec3(0.3, 0.59, 0.11))), _EffectAmount), color.a);
}
