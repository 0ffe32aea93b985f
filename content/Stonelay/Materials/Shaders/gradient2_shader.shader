// Multiplies by a gradient from _Color at the top to _EndColor at the bottom.
uniform vec4 _Color = vec4(1.0, 1.0, 1.0, 1.0);
uniform vec4 _EndColor = vec4(1.0, 1.0, 1.0, 1.0);
uniform float _Alpha = 1.0;

vec4 Shade(vec4 color) {
    return color * mix(_EndColor, _Color, vUv.y) * vec4(1.0, 1.0, 1.0, _Alpha);
}
