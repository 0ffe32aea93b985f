// Shows the picture up to the share _YClip of its height, with a crumbly edge.
uniform float _YClip = 0.0;

vec4 Shade(vec4 color) {
    float crumbs = 0.012 * sin(vUv.x * 45.0) * sin(vUv.x * 17.0);
    return vec4(color.rgb, color.a * Edge(mix(-0.03, 1.03, _YClip) + crumbs - vUv.y));
}
