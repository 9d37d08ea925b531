// Marks the shape of a clip in the stencil buffer.
uniform sampler2D _MainTex;

in vec2 uv;

out vec4 result;

void main() {
#ifdef TEXTURED
    if (texture(_MainTex, uv).a < 0.5) {
        discard;
    }
#endif
    result = vec4(0.0);
}
