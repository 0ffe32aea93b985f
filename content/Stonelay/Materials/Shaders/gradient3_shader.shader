// Multiplies by a vertical gradient of three colours.
uniform vec4 _TopColor = vec4(1.0, 1.0, 1.0, 1.0);
uniform vec4 _CenterColor = vec4(1.0, 1.0, 1.0, 1.0);
uniform vec4 _BottomColor = vec4(1.0, 1.0, 1.0, 1.0);
uniform float _Alpha = 1.0;

vec4 Shade(vec4 color) {
    vec4 end = vUv.y > 0.5 ? _TopColor : _BottomColor;
    return color * mix(_CenterColor, end, abs(2.0 * vUv.y - 1.0)) * vec4(1.0, 1.0, 1.0, _Alpha);
}
