// A widget: a rectangle of the widget screen with a depth, a pivot and a colour, drawn by its panel.
//
// Sizes and positions are virtual units (the screen is 800 high). The object's transform sits at the pivot; the
// rectangle extends from it. The widget belongs to the nearest panel above it (or on its own object), and is drawn
// and hit in order of that panel's depth, then its own depth, then the hierarchy. The drawn alpha is the
// widget's own times that of the nearest widget or panel above it, so fading a parent fades what it holds.
// A plain Widget draws nothing: it groups, sizes and fades its children.
#pragma once

#include <memory>

#include "platform/scene/component.h"
#include "platform/scene/math.h"
#include "platform/ui/geometry.h"

namespace engine {

class Panel;
class Texture;

enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// Where the pivot lies in the rectangle: (0, 0) bottom left, (1, 1) top right.
vec2 PivotOffset(Pivot pivot);

// What the batcher tells a widget about the screen it is drawn on.
struct FillContext {
    float pixelsPerUnit = 1;  // screen pixels per unit of the object's own space, its scale included
    vec2 pixelOrigin{0};      // the screen pixel at the object's origin, so that text can sit on whole pixels
};

class Widget : public Component {
public:
    void Bind(Fields& fields) override;

    int depth() const { return depth_; }
    void SetDepth(int depth) { depth_ = depth; }
    int width() const { return width_; }
    int height() const { return height_; }
    virtual void SetWidth(int width);
    virtual void SetHeight(int height);
    void SetDimensions(int width, int height) {
        SetWidth(width);
        SetHeight(height);
    }
    Pivot pivot() const { return pivot_; }
    void SetPivot(Pivot pivot) { pivot_ = pivot; }
    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }
    float alpha() const { return color_.a; }
    void SetAlpha(float alpha) { color_.a = alpha; }
    // The part of the rectangle that is drawn, as parts of it: x0, y0, x1, y1 (progress bars shrink it).
    vec4 drawRegion() const { return drawRegion_; }
    void SetDrawRegion(vec4 region) { drawRegion_ = region; }

    // Whether the collider on the same object follows this rectangle (see widget_collider.h); false without one.
    bool autoResizeBoxCollider() const;
    void SetAutoResizeBoxCollider(bool on);

    // The rectangle in the object's own space: x0, y0, x1, y1 from its pivot.
    vec4 localRect() const;
    // The drawn rectangle: the local one cut to the draw region.
    vec4 drawingRect() const;
    // Alpha times that of the nearest widget or panel above.
    float finalAlpha() const;
    // Colour with the final alpha, as vertices take it.
    vec4 drawColor() const;
    // The nearest panel at or above this object; null when there is none.
    Panel* panel() const;
    // Drawn only when enabled on an active object, with some alpha.
    bool isVisible() const;

    // --- For the batcher: geometry in the object's own space, and the texture it samples (null for none).
    virtual void Fill(UIGeometry& /*geometry*/, const FillContext& /*context*/) {}
    virtual std::shared_ptr<Texture> mainTexture() const { return nullptr; }

protected:
    int depth_ = 0;
    int width_ = 100;
    int height_ = 100;
    Pivot pivot_ = Pivot::Center;
    Color color_;
    vec4 drawRegion_{0, 0, 1, 1};
};

// The final alpha of the nearest widget or panel strictly above `object`, or 1.
float ParentRectAlpha(const Object& object);

}  // namespace engine
