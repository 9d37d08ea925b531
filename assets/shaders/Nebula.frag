// Colours the baked clouds of the sky. Red holds the broad haze, green the bright filaments, blue a second gas.
uniform sampler2D _MainTex;

in vec2 uv;
in vec4 tint;

out vec4 result;

const vec3 Space = vec3(6.0, 10.0, 20.0) / 255.0;

void main() {
    // The clouds are stored as square roots, which spends the eight bits where the eye sees steps.
    vec3 clouds = texture(_MainTex, uv).rgb;
    clouds *= clouds;
    vec3 haze = tint.rgb * 0.25 + 0.02;
    vec3 filaments = tint.rgb * 0.2 + vec3(0.08, 0.1, 0.11);
    vec3 secondGas = tint.gbr * vec3(0.14, 0.02, 0.07) + tint.rgb * vec3(0.08, 0.03, 0.13);
    float dither = (fract(dot(gl_FragCoord.xy, vec2(0.7549, 0.5698))) - 0.5) / 255.0;
    result = vec4(Space + clouds.r * haze + clouds.g * filaments + clouds.b * secondGas + dither, 1.0);
}
