// Multiplies by _Tint, on top of _Color.
uniform vec4 _Tint = vec4(1.0, 1.0, 1.0, 1.0);

vec4 Shade(vec4 color) {
    return color * _Tint;
}
