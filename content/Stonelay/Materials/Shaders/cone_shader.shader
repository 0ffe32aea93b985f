// A beam that spreads and fades downwards from the point _Center (0 to 1) of the top edge.
uniform float _Alpha = 1.0;
uniform float _Center = 0.5;

vec4 Shade(vec4 color) {
    float depth = 1.0 - vUv.y;
    float offAxis = abs(vUv.x - mix(_Center, 0.5, depth)) / mix(0.04, 0.5, depth);
    return vec4(color.rgb, color.a * _Alpha * (1.0 - smoothstep(0.75, 1.0, offAxis)) * (1.0 - depth * depth));
}
