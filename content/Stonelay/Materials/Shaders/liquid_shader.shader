// For a CameraPicture of soft blobs: where they add up they become one liquid with a lighter rim.
uniform vec4 _Color = vec4(0.56, 0.35, 0.2, 1.0);
uniform float _Threshold = 0.4;

vec4 Shade(vec4 color) {
    float rim = 1.0 - Edge(color.a - _Threshold - 0.2);
    return vec4(mix(_Color.rgb, vec3(1.0), 0.15 * rim), _Color.a * Edge(color.a - _Threshold));
}
