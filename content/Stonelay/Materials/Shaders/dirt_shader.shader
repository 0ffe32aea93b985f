// Paints a heap in the colour of the ground, with a shaded right side and specks that stay put as it is dug away.
uniform vec4 _Diffusecolor = vec4(0.725, 0.475, 0.29, 1.0);
uniform sampler2D _Specks;

const float kSpecksSize = 6.0;

vec4 Shade(vec4 color) {
    float shade = Edge(vUv.x - 0.56 - 0.1 * vUv.y * vUv.y);
    vec3 earth = _Diffusecolor.rgb * (1.0 - 0.13 * shade);
    vec4 speck = Sample(_Specks, Position() / kSpecksSize);
    return color * vec4(mix(earth, speck.rgb, speck.a), _Diffusecolor.a);
}
