// Wipes away the share _Cutoff from the left and the share _Cutoff2 from the right.
uniform float _Cutoff = 0.0;
uniform float _Cutoff2 = 0.0;

vec4 Shade(vec4 color) {
    float fromLeft = Edge(vUv.x - mix(-0.02, 1.02, _Cutoff));
    float fromRight = Edge(1.0 - vUv.x - mix(-0.02, 1.02, _Cutoff2));
    return vec4(color.rgb, color.a * fromLeft * fromRight);
}
