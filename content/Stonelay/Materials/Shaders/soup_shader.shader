// Fills the picture with a sloshing liquid as the y offset of _Level falls from 1 (empty) to -10 (full).
uniform vec4 _Level_ST = vec4(1.0, 1.0, 0.0, -10.0);

vec4 Shade(vec4 color) {
    float level = mix(-0.06, 1.06, (1.0 - _Level_ST.w) / 11.0);
    float slosh = 0.04 * sin((vUv.x + _Level_ST.z) * 12.566 + uTime * 5.0);
    return vec4(color.rgb, color.a * Edge(level + slosh - vUv.y));
}
