uniform vec3 uHazeColor;

in vec3 vColor;
in float vHaze;
#ifdef TEXTURED
uniform sampler2D uTexture;
uniform float uCovered;  // 1 when the texture lies under a coat.
in vec2 vUv;
#endif
#ifdef TOON
uniform vec3 uShade;
uniform vec3 uSunlit;
in float vFacing;
#endif
#ifdef SHEEN
uniform vec3 uSheenColor;
in float vSheen;
#endif
#if defined(CUTOUT) || defined(BLEND)
in float vAlpha;
#endif

out vec4 fragment;

void main() {
    vec4 color = vec4(vColor, 1.0);
    float trace = 1.0;
#ifdef TEXTURED
    vec4 texel = texture(uTexture, vUv);
    float lines = min(0.3 + 1.3 * texel.g, 1.0);
    trace = mix(1.0, lines, uCovered);
    texel.rgb = mix(texel.rgb, vec3(lines), uCovered);
#ifdef TOON
    // A tint far above 1 stops a little above the picture, or it would burn out strands of hair and the face's lines.
    color = min(color * texel, 0.7 * texel + 0.3);
#else
    color = min(color * texel, 1.0);
#endif
#endif
#if defined(CUTOUT) || defined(BLEND)
    color.rgb /= max(color.a, 0.004);
    color.a *= vAlpha;
#endif
#ifdef CUTOUT
    if (color.a < 0.5) discard;
#endif

#ifdef TOON
    color.rgb *= mix(uShade, uSunlit, 0.8 * smoothstep(0.12, 0.34, vFacing) + 0.2 * vFacing);
#endif
#ifdef SHEEN
    color.rgb = min(color.rgb + uSheenColor * (vSheen * trace * trace) * (1.0 - 0.6 * color.rgb), 1.0);
#endif

    float haze = clamp(vHaze, 0.0, 1.0);
    color.rgb = mix(color.rgb, uHazeColor, haze * haze);
#ifdef BLEND
    fragment = vec4(color.rgb * color.a, color.a);
#else
    fragment = vec4(color.rgb, 1.0);
#endif
}
