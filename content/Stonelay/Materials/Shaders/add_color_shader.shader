// Adds a colour, for flashes and highlights.
uniform vec4 _SumColor = vec4(0.0, 0.0, 0.0, 0.0);

vec4 Shade(vec4 color) {
    return vec4(color.rgb + _SumColor.rgb, color.a);
}
