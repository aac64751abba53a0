// One of FLAT, SHAPE, PICTURE and GLYPH is defined. Colours are premultiplied.
in vec2 vUv;
in vec4 vColor;
flat in vec4 vBorderColor;
flat in vec4 vForm;
flat in vec2 vTrim;

uniform sampler2D uTexture;

out vec4 oColor;

#if defined(FLAT)

void main() { oColor = vColor; }

#elif defined(PICTURE)

// The bias picks the sharper of the two nearest levels.
void main() { oColor = texture(uTexture, vUv, -0.4) * vColor; }

#elif defined(GLYPH)

// vTrim: the stored distance at which the ink ends, and the pixels that the whole range of distances spans.
void main() { oColor = vColor * clamp((texture(uTexture, vUv).r - vTrim.x) * vTrim.y + 0.5, 0.0, 1.0); }

#elif defined(SHAPE)

// All in pixels. vUv: from the middle, y up. vForm: half the size, the radius, the border. vTrim: the lip, the shadow.
const vec4 kLipShade = vec4(0.8, 0.76, 0.76, 1);
const vec4 kShadow = vec4(0.04, 0.025, 0.03, 0.34);

// How far outside the shape the pixel would be if the shape lay `rise` higher.
float Outside(float rise) {
    vec2 corner = abs(vUv - vec2(0, rise)) - vForm.xy + vForm.z;
    return length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - vForm.z;
}

float Cover(float outside) { return clamp(0.5 - outside, 0.0, 1.0); }

void main() {
    float outside = Outside(0.0);
    float border = vForm.w;
    float inner = Cover(outside + border);
    float outer = Cover(outside);
    float lip = max(inner - Cover(Outside(vTrim.x) + border), 0.0);
    float shade = vTrim.y > 0.0 ? 1.0 - smoothstep(-0.6 * vTrim.y, vTrim.y, Outside(-0.5 * vTrim.y)) : 0.0;

    vec4 fill = vColor * (inner - lip + kLipShade * lip);
    oColor = fill + vBorderColor * (outer - inner) + kShadow * (shade * vColor.a * (1.0 - outer));
}

#endif
