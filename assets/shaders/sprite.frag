// Gives a quad its shape. A few sums cost less than reading a texture, and stay sharp at any size.

in vec4 vColor;
in vec3 vPlace;

out vec4 fragment;

#if defined(PICTURE)

uniform sampler2D uTexture;

vec4 Shape(vec2 place) { return texture(uTexture, vec2(0.5, -0.5) * place + 0.5); }

#elif defined(CLOUD)

float Puff(vec2 point, vec2 center, float radius) { return distance(point, center) - radius; }

// A heap of puffs on a flat base, bluish underneath.
vec4 Shape(vec2 place) {
    float variation = vPlace.z;
    vec2 point = vec2(2.4 * place.x, place.y);
    float top = Puff(point, vec2(0.45 * variation, 0.05), 0.88);
    float left = min(Puff(point, vec2(-0.95, -0.25 + 0.14 * variation), 0.68), Puff(point, vec2(-1.75, -0.55), 0.48));
    float right = min(Puff(point, vec2(1.0, -0.28 - 0.14 * variation), 0.64), Puff(point, vec2(1.7, -0.6), 0.42));
    float outside = min(top, min(left, right));
    float cover = (1.0 - smoothstep(-0.12, 0.05, outside)) * smoothstep(-0.95, -0.62, point.y);
    return vec4(mix(vec3(0.86, 0.91, 0.99), vec3(1.0), smoothstep(-0.8, 0.1, point.y)), 1.0) * cover;
}

#elif defined(SHADOW)

vec4 Shape(vec2 place) { return vec4(1.0 - smoothstep(0.2, 1.0, dot(place, place))); }

#elif defined(PUFF)

vec4 Shape(vec2 place) { return vec4(1.0 - smoothstep(0.45, 1.0, dot(place, place))); }

#elif defined(STAR)

// Folds the five points onto one, which a straight edge bounds.
vec4 Shape(vec2 place) {
    const vec2 kFold = vec2(0.809017, -0.587785);
    vec2 point = vec2(abs(place.x), place.y);
    point -= 2.0 * max(dot(kFold, point), 0.0) * kFold;
    point.x = -point.x;
    point -= 2.0 * max(dot(kFold, point), 0.0) * kFold;
    float outside = dot(vec2(abs(point.x), point.y - 1.0), vec2(0.89, 0.45));
    return vec4(1.0 - smoothstep(-0.07, 0.0, outside));
}

#else

vec4 Shape(vec2 place) { return vec4(1.0); }

#endif

void main() { fragment = vColor * Shape(vPlace.xy); }
