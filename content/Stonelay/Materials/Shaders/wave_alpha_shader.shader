// Bands of light that drift across a see-through picture.
uniform float _GlobalAlpha = 0.5;

vec4 Shade(vec4 color) {
    float shimmer = 0.8 + 0.2 * sin(vUv.x * 18.0 + vUv.y * 5.0 - uTime * 2.5);
    return vec4(color.rgb, color.a * _GlobalAlpha * shimmer);
}
