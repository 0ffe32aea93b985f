// Floods the picture with one colour: 0 leaves it, 1 makes it a silhouette.
uniform vec4 _FillColor = vec4(1.0, 1.0, 1.0, 1.0);
uniform float _FillPhase = 0.0;

vec4 Shade(vec4 color) {
    return vec4(mix(color.rgb, _FillColor.rgb, _FillPhase * _FillColor.a), color.a);
}
