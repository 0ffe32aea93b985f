// Lays ripples over the picture, which flow as the offset of _ForegroundMask changes.
uniform sampler2D _ForegroundMask;
uniform vec4 _ForegroundMask_ST = vec4(1.0, 1.0, 0.0, 0.0);

const vec2 kRipplesSize = vec2(8.0, 4.0);

vec4 Shade(vec4 color) {
    vec4 ripple = Sample(_ForegroundMask, Position() / kRipplesSize * _ForegroundMask_ST.xy + _ForegroundMask_ST.zw);
    return vec4(mix(color.rgb, ripple.rgb, ripple.a), color.a);
}
