// Texture times tint. Textures, tints and the result are all premultiplied.
uniform sampler2D _MainTex;

in vec2 uv;
in vec4 tint;

out vec4 result;

void main() {
#ifdef TEXTURED
    // The bias picks the larger of the two nearest mip levels, which keeps small icons sharp.
    result = texture(_MainTex, uv, -0.5) * tint;
#else
    result = tint;
#endif
}
