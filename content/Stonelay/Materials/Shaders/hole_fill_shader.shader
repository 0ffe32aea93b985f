// Shows the picture in _Color2 up to the share _CutoffY of its height, under a bumpy surface.
uniform float _CutoffY = 0.0;
uniform vec4 _Color2 = vec4(0.725, 0.475, 0.29, 1.0);

vec4 Shade(vec4 color) {
    float bumps = 0.08 * _CutoffY * (1.0 - _CutoffY) * sin(vUv.x * 28.0);
    return color * _Color2 * vec4(1.0, 1.0, 1.0, Edge(mix(-0.02, 1.02, _CutoffY) + bumps - vUv.y));
}
