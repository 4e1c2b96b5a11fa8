#include "platform/render/SceneDrawer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioDevice.h"
#include "platform/core/Log.h"
#include "platform/device/Accessibility.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/CanvasOrder.h"
#include "platform/ui/Focus.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace engine {
namespace {

// Whether a quad can touch the target at all (its turned extent is within its half diagonal).
bool Visible(const Quad& q, const Letterbox& box) {
    const float reach = 0.5f * std::hypot(q.w, q.h);
    return q.cx + reach >= 0 && q.cy + reach >= 0 && q.cx - reach <= box.targetWidth &&
           q.cy - reach <= box.targetHeight;
}

// A popup's shade over the whole screen. The world beneath it is only seen dimmed behind the popup, so
// its own motion (tiles breathing under the pause panel) is not worth drawing the screen again for:
// the frame changes when the popup or what is on it does, and the world is drawn as it is by then.
bool CoversTheWorld(const Image& shade) {
    if (!shade.blocksWorld || shade.color.a <= 0) return false;
    const Vector2 size = shade.ScaledSize();
    return size.x >= CanvasWidth && size.y >= CanvasHeight;
}

}  // namespace

uint64_t SceneDrawer::Fingerprint(Scene& scene, const Letterbox& box, Painter& painter) {
    painter.BeginHash();
    painter.Fold(box.targetWidth);
    painter.Fold(box.targetHeight);
    Draw(scene, box, painter);
    return painter.EndHash();
}

void SceneDrawer::Draw(Scene& scene, const Letterbox& box, Painter& painter) {
    const Camera* camera = Camera::main();
    // Without a camera (a menu of canvases only) the sky colour the camera would have by default.
    const Color bg = camera ? camera->background : Color::Black();
    painter.StartFrame(bg);
    const Letterbox::PixelRect v = box.Viewport();
    viewport_ = SDL_Rect{v.x, v.y, v.w, v.h};
    painter_ = &painter;
    clipSet_ = false;  // cleared just above
    SetClip(nullptr, box);

    const View view{camera, box, camera ? camera->PixelsPerUnit() * box.scale : 0};
    if (camera) {
        DrawSprites(scene, view, painter);
        DrawParticles(scene, view, painter);
    }
    CanvasOrder::Collect(scene, canvases_);
    for (Canvas* canvas : canvases_)
        if (!canvas->worldSpace || camera) DrawCanvas(*canvas, view, painter);
    SetClip(nullptr, box);
    DrawFocusRing(scene, box, painter);
    DrawProblems(box, painter);
    DrawMutedMark(box, painter);
    painter.EndFrame();
    painter_ = nullptr;
}

void SceneDrawer::DrawFocusRing(const Scene& scene, const Letterbox& box, Painter& painter) {
    const std::optional<CanvasRect> ring = Focus::Ring(scene);
    if (!ring) return;
    // A dark band with a bright one inside: the ring stands out on pale panels and on dark art alike.
    const auto band = [&](const CanvasRect& r, float width, Color color) {
        const float w = r.Width(), h = r.Height();
        const float cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
        const Vector2 top = box.ToTarget({cx, r.top + width / 2}),
                      bottom = box.ToTarget({cx, r.bottom - width / 2});
        const Vector2 left = box.ToTarget({r.left + width / 2, cy}),
                      right = box.ToTarget({r.right - width / 2, cy});
        const float radius = width / 2 * box.scale;
        painter.DrawBox(color, Quad{top.x, top.y, w * box.scale, width * box.scale}, radius);
        painter.DrawBox(color, Quad{bottom.x, bottom.y, w * box.scale, width * box.scale}, radius);
        painter.DrawBox(color, Quad{left.x, left.y, width * box.scale, h * box.scale}, radius);
        painter.DrawBox(color, Quad{right.x, right.y, width * box.scale, h * box.scale}, radius);
    };
    constexpr float Dark = 10, Bright = 5;
    band(*ring, Dark, Color::Hex(0x1a1030));
    const CanvasRect inner{ring->left + 2.5f, ring->top + 2.5f, ring->right - 2.5f, ring->bottom - 2.5f};
    band(inner, Bright, Color::Hex(0xfff36b));
}

void SceneDrawer::DrawProblems(const Letterbox& box, Painter& painter) {
    const auto& problems = Log::ProblemsOnScreen();
    size_t fromBottom = 0;
    for (auto it = problems.rbegin(); it != problems.rend(); ++it, ++fromBottom) {
        const CanvasRect strip = ProblemStrip(fromBottom);
        const float width = strip.Width(), height = strip.Height();
        const Vector2 at = box.ToTarget({(strip.left + strip.right) / 2, (strip.top + strip.bottom) / 2});
        const Quad quad{at.x, at.y, width * box.scale, height * box.scale};
        painter.DrawBox(Color{0.12f, 0.08f, 0.05f, 0.85f}, quad, 16 * box.scale);
        TextStyle style;
        style.pixelSize = 28 * box.scale;
        style.color = Color::White();
        painter.DrawText(*it, style, Quad{at.x, at.y, (width - 32) * box.scale, height * box.scale});
    }
}

void SceneDrawer::DrawMutedMark(const Letterbox& box, Painter& painter) {
    if (!AudioDevice::muted()) return;
    const CanvasRect mark = MutedMark();
    const Vector2 at = box.ToTarget({(mark.left + mark.right) / 2, (mark.top + mark.bottom) / 2});
    const Quad quad{at.x, at.y, mark.Width() * box.scale, mark.Height() * box.scale};
    painter.DrawBox(Color{0.12f, 0.08f, 0.05f, 0.8f}, quad, mark.Width() / 2 * box.scale);
    // A speaker struck through; where the emoji font lacks it, a letter M on the disc says the same.
    static const Sprite speaker = Sprite::Emoji("\U0001F507", "M", Color::White());
    const float inner = (mark.Width() - 12) * box.scale;
    painter.DrawSprite(speaker, Color::White(), Quad{at.x, at.y, inner, inner});
}

void SceneDrawer::SetClip(const CanvasRect* clip, const Letterbox& box) {
    SDL_Rect want = viewport_;
    if (clip) {
        // Rounded outwards, like the viewport, so a row's edge is not shaved by a pixel.
        const Vector2 a = box.ToTarget({clip->left, clip->top});
        const Vector2 b = box.ToTarget({clip->right, clip->bottom});
        const SDL_Rect inner{static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y)),
                             static_cast<int>(std::ceil(b.x) - std::floor(a.x)),
                             static_cast<int>(std::ceil(b.y) - std::floor(a.y))};
        if (!SDL_IntersectRect(&viewport_, &inner, &want)) want = SDL_Rect{viewport_.x, viewport_.y, 0, 0};
    }
    if (clipSet_ && SDL_RectEquals(&want, &clip_)) return;
    clip_ = want;
    clipSet_ = true;
    painter_->SetClip(clip_);
}

void SceneDrawer::DrawSprites(const Scene& scene, const View& view, Painter& painter) {
    sprites_.clear();
    uint32_t index = 0;
    scene.ForEach<SpriteRenderer>([&](SpriteRenderer& r) {
        sprites_.push_back({&r, r.sortingOrder, r.gameObject().position().z, index++});
    });
    std::sort(sprites_.begin(), sprites_.end(), [](const Ordered& a, const Ordered& b) {
        if (a.order != b.order) return a.order < b.order;
        if (a.z != b.z) return a.z > b.z;
        return a.index < b.index;
    });
    for (const Ordered& o : sprites_) {
        const SpriteRenderer& r = *o.renderer;
        const SceneObject& object = r.gameObject();
        const Vector3 scale = object.lossyScale();
        const Vector2 at = view.box.ToTarget(view.camera->WorldToScreenPoint(object.position()));
        Quad quad{at.x,
                  at.y,
                  std::fabs(r.size.x * scale.x) * view.worldScale,
                  std::fabs(r.size.y * scale.y) * view.worldScale,
                  -object.worldRotation(),
                  r.flipX != (scale.x < 0),
                  scale.y < 0,
                  1};
        if (Visible(quad, view.box)) painter.DrawSprite(r.sprite, r.color, quad);
    }
}

void SceneDrawer::DrawParticles(const Scene& scene, const View& view, Painter& painter) {
    emitters_.clear();
    scene.ForEach<ParticleEmitter>([&](ParticleEmitter& e) {
        if (!e.particles().empty()) emitters_.push_back(&e);
    });
    // Insertion sort keeps creation order among equal orders without a scratch buffer.
    for (size_t i = 1; i < emitters_.size(); ++i)
        for (size_t j = i; j > 0 && emitters_[j]->sortingOrder < emitters_[j - 1]->sortingOrder; --j)
            std::swap(emitters_[j], emitters_[j - 1]);
    for (const ParticleEmitter* e : emitters_) {
        for (const ParticleEmitter::Particle& p : e->particles()) {
            const float left = 1 - e->AgeFraction(p);
            const Vector2 at = view.box.ToTarget(view.camera->WorldToScreenPoint(p.position));
            const float side = e->startSize * left * view.worldScale;
            const Quad quad{at.x, at.y, side, side, 0, false, false, 1};
            if (Visible(quad, view.box))
                painter.DrawSprite(e->sprite, Color{e->color.r, e->color.g, e->color.b, e->color.a * left},
                                   quad);
        }
    }
}

void SceneDrawer::DrawCanvas(Canvas& canvas, const View& view, Painter& painter) {
    const bool world = canvas.worldSpace;
    const Vector3 origin = canvas.gameObject().position();
    // One canvas unit in target pixels: a world unit on a world-space canvas.
    const float unit = world ? view.worldScale : view.box.scale;
    CanvasOrder::Walk(canvas, [&](SceneObject& object, const CanvasOrder::Inherited& from) {
        const bool greyed = from.greyed;
        bool clipChosen = false;
        for (const auto& c : object.components()) {
            // Only images and labels are drawn (both are elements).
            auto* image = ComponentCast<Image>(c.get());
            auto* label = image ? nullptr : ComponentCast<Label>(c.get());
            const UiElement* element = image ? static_cast<const UiElement*>(image) : label;
            if (!element || !element->isActiveAndEnabled()) continue;
            const Vector2 centre = element->CanvasCenter();
            const Vector2 at = world ? view.box.ToTarget(view.camera->WorldToScreenPoint(
                                           origin + Vector3{centre.x, centre.y, 0}))
                                     : view.box.ToTarget(centre);
            const Vector2 size = element->ScaledSize();
            const Quad quad{at.x,  at.y, size.x * unit, size.y * unit, -object.worldRotation(), false,
                            false, 1};
            if (!Visible(quad, view.box)) continue;
            if (!clipChosen) {
                // Masks are a screen matter: a world-space canvas (labels over tiles) is never clipped.
                SetClip(from.clipped && !world ? &from.clip : nullptr, view.box);
                clipChosen = true;
            }
            if (image && painter.hashing() && CoversTheWorld(*image)) painter.RestartHash();
            if (image) DrawImage(*image, quad, greyed, painter);
            if (label) DrawLabel(*label, quad, unit * std::fabs(element->CanvasScale().y), greyed, painter);
        }
    });
}

void SceneDrawer::DrawImage(const Image& image, const Quad& quad, bool greyed, Painter& painter) {
    Quad filled = quad;
    filled.fill = Clamp01(image.fillAmount);
    const bool bordered =
        image.border.a > 0 && image.borderWidth > 0 && image.sprite.kind == Sprite::Kind::RoundedBox;
    if (!bordered) {
        painter.DrawSprite(image.sprite, image.color, filled, greyed);
        return;
    }
    // The border is the outer box; the fill is inset by the border width with a matching corner.
    const float unit = quad.h / std::max(image.size.y, 1e-3f);
    const float inset = image.borderWidth * unit;
    const float radius = image.sprite.corner * std::min(quad.w, quad.h);
    Color border = image.border;
    border.a *= image.color.a;
    painter.DrawBox(greyed ? Painter::Greyed(border) : border, filled, radius);
    Quad inner = filled;
    inner.w = std::max(0.f, quad.w - 2 * inset);
    inner.h = std::max(0.f, quad.h - 2 * inset);
    const Color fill = Painter::Times(image.sprite.fill, image.color);
    painter.DrawBox(greyed ? Painter::Greyed(fill) : fill, inner, std::max(0.f, radius - inset));
}

void SceneDrawer::DrawLabel(const Label& label, const Quad& quad, float unitPixels, bool greyed,
                            Painter& painter) {
    TextStyle style;
    // Large text: a quarter larger, but kept inside the label's box, where it shrinks back at most to its
    // normal size, so it never spills over what is beside it more than it did.
    const float scale = Accessibility::textScale();
    style.pixelSize = label.fontSize * unitPixels * scale;
    if (scale > 1) style.fitDownTo = label.fontSize * unitPixels;
    style.outlinePixels = label.outlineWidth * unitPixels;
    style.color = greyed ? Painter::Greyed(label.color) : label.color;
    style.outline = label.outlineColor;
    style.outline.a *= label.color.a;  // an outlined label fades as one
    style.align = label.align;
    style.bold = label.bold;
    painter.DrawText(label.text(), style, quad);
}

}  // namespace engine
