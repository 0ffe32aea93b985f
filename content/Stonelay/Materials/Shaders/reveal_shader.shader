// An iris that opens from the middle of the screen: 0 shows nothing, 1 all.
uniform float _MaskValue = 1.0;

vec4 Shade(vec4 color) {
    float radius = _MaskValue * (0.5 * length(uScreen) + 2.0) - 1.0;
    return vec4(color.rgb, color.a * clamp(radius - distance(vPixel, 0.5 * uScreen), 0.0, 1.0));
}
