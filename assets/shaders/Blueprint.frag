// Shows a picture as a plan of itself: its lightness in shades of blue, crossed by fine lines.
uniform sampler2D _MainTex;

in vec2 uv;
in vec4 tint;

out vec4 result;

const vec3 Paper = vec3(0.03, 0.13, 0.26);
const vec3 Chalk = vec3(0.6, 0.9, 1.0);

void main() {
    vec4 texel = texture(_MainTex, uv, -0.5);
    float lightness = max(texel.r, max(texel.g, texel.b)) * 0.5 + dot(texel.rgb, vec3(0.15, 0.25, 0.1));
    float lines = mod(gl_FragCoord.y, 3.0) < 1.0 ? 0.86 : 1.0;
    result = vec4(Paper * (texel.a - lightness) + Chalk * lightness * lines, texel.a) * tint;
}
