#pragma once

#include "platform/display/ColorTransform.h"
#include "platform/display/EventDispatcher.h"
#include "platform/display/Filter.h"
#include "platform/display/Matrix.h"
#include "platform/display/Rectangle.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>

typedef struct _cairo cairo_t;

namespace platform
{

class Container;
class Stage;
struct RenderCache;

// Whether geometry questions look at nodes that are not visible.
enum class HiddenNodes
{
    SKIP,
    INCLUDE
};

// A node of the retained display tree: placement (position, scale, rotation), look (alpha,
// visibility, mask, colour transform, filters, bitmap caching), pointer settings, geometry
// questions, and event listeners.
//
// Nodes are shared objects: make them with std::make_shared (or a subclass's create), and
// a container keeps its children alive. A node's coordinates are its parent's space moved by
// (x, y), turned by the rotation and scaled; "global" means the space of the tree's root, the
// stage's pixels when the node is on the stage.
class Node : public EventDispatcher, public std::enable_shared_from_this<Node>
{
  public:
    ~Node() override;

    // Placement.
    double x() const { return mX; }
    double y() const { return mY; }
    void setX(double aX);
    void setY(double aY);
    void setPosition(double aX, double aY);
    double scaleX() const { return mScaleX; }
    double scaleY() const { return mScaleY; }
    void setScaleX(double aScale);
    void setScaleY(double aScale);
    void setScale(double aScale);
    // Degrees, clockwise on screen.
    double rotation() const { return mRotation; }
    void setRotation(double aDegrees);
    // The size of the drawing in the parent's space; setting it scales the node.
    double width() const;
    double height() const;
    void setWidth(double aWidth);
    void setHeight(double aHeight);
    // Local to parent.
    Matrix matrix() const;
    // Local to global.
    Matrix concatenatedMatrix() const;

    // Look.
    double alpha() const { return mAlpha; }
    void setAlpha(double aAlpha);
    bool visible() const { return mVisible; }
    void setVisible(bool aVisible);
    // Only the parts of this node that lie on the mask's drawing are shown and take the
    // pointer. The mask is any node; it is not drawn itself. A mask in the same tree is placed
    // where it stands in that tree; a mask outside the tree counts as a sibling of this node.
    const std::shared_ptr<Node>& mask() const { return mMask; }
    void setMask(std::shared_ptr<Node> aMask);
    // A cached node is drawn once into a bitmap of its own and then copied until something in it
    // changes (or its scale or rotation on the stage do). Moving it costs no redrawing.
    bool cacheAsBitmap() const { return mCacheAsBitmap; }
    void setCacheAsBitmap(bool aCache);
    const ColorTransform& colorTransform() const { return mColorTransform; }
    void setColorTransform(const ColorTransform& aTransform);
    const FilterList& filters() const { return mFilters; }
    void setFilters(FilterList aFilters);

    // Pointer. A node that is not mouse-enabled is never the target of pointer events (for
    // shapes and pictures: takes no part in their container's hits); its children still may be.
    bool mouseEnabled() const { return mMouseEnabled; }
    void setMouseEnabled(bool aEnabled);
    // The node whose drawing stands for this node's own drawing in pointer hits (it may be
    // invisible). A node serving as a hit area is never a pointer target itself.
    const std::shared_ptr<Node>& hitArea() const { return mHitArea; }
    void setHitArea(std::shared_ptr<Node> aHitArea);

    // A free name for diagnostics and tests.
    const std::string& name() const { return mName; }
    void setName(std::string aName) { mName = std::move(aName); }

    // Tree.
    Container* parent() const { return mParent; }
    // The stage this node is on, or null.
    Stage* stage() const;
    const Node& root() const;
    void removeFromParent();
    virtual std::span<const std::shared_ptr<Node>> childNodes() const { return {}; }
    std::shared_ptr<Node> sharedNode() { return shared_from_this(); }

    // Geometry. Bounds of the drawing (this node's and its visible children's, lines included,
    // cut by the mask) in the space of aSpace, which may be any node of the same tree.
    Rectangle bounds(const Node& aSpace) const;
    // The bounds of the drawing mapped by aToSpace (local to some space).
    Rectangle boundsUnder(const Matrix& aToSpace, HiddenNodes aHidden = HiddenNodes::SKIP) const;
    Point localToGlobal(Point aLocal) const;
    Point globalToLocal(Point aGlobal) const;
    // Whether a global point lies on the drawing of this node or its children, tested exactly
    // against fills, lines and picture rectangles (not against bounds). Visibility and alpha do
    // not matter; masks do.
    bool hitTestPoint(Point aGlobal) const;
    bool containsLocal(Point aLocal, HiddenNodes aHidden) const;

    // Sends the event to this node: capture listeners from the root down to the parent, then
    // this node's listeners, then (if the event bubbles) the ancestors' listeners upward.
    void dispatchEvent(Event& aEvent);
    // Sends the event to this node's listeners only.
    void dispatchToSelf(Event& aEvent);

    // For subclasses and the renderer.
    // The node's own drawing (without children), in local coordinates mapped by aToSpace.
    virtual Rectangle ownBounds(const Matrix& aToSpace) const;
    virtual bool ownDrawingContains(Point aLocal) const;
    // Draws the node's own drawing; aMatrix maps local coordinates to the cairo device.
    virtual void drawOwn(cairo_t* aCairo, const Matrix& aMatrix, double aAlpha) const;
    // Whether a hit on the node's own drawing makes it the target (containers and texts), or
    // counts as a hit on its container (shapes and pictures).
    virtual bool isPointerTarget() const { return false; }
    // Nodes that always draw through a bitmap of their own (texts).
    virtual bool drawsThroughBitmap() const { return false; }
    // The node (possibly a descendant) that takes a pointer event at the local point, if any.
    struct Hit
    {
        bool hit = false;
        Node* target = nullptr;
    };
    virtual Hit pointerHit(Point aLocal);
    // Whether a press on the node gives it the keyboard focus (text entries).
    virtual bool focusable() const { return false; }
    // What the node itself does with an input event it was the target of, after the listeners,
    // unless one of them prevented it (text entries edit their text here).
    virtual void defaultAction(Event&) {}

    // Matrix from another node's coordinates to this node's: through the root when both are
    // in one tree, else as if the other node were a sibling of this one.
    Matrix placementOf(const Node& aOther) const;
    // Matrix from the mask's coordinates to this node's.
    Matrix maskMatrix() const { return mMask ? placementOf(*mMask) : Matrix{}; }
    bool servesAsMask() const { return mMaskOf != nullptr; }
    bool servesAsHitArea() const { return mHitAreaOf != nullptr; }
    // Changes whenever something this node draws changes (its own drawing, its children, their
    // placement and looks).
    std::uint64_t contentStamp() const { return mStamp; }
    RenderCache* renderCache() const { return mCache.get(); }
    RenderCache& ensureRenderCache() const;
    void dropRenderCache() const;

    // Marks the node's own drawing as changed. A change of what the node shows is announced
    // first with noteDamage, so that the stage redraws only where it showed and shows now; a
    // change not announced redraws the whole frame.
    void contentChanged();
    // Before a change of the node's drawing: tells its stage the area it covers now.
    void noteDamage();
    // The stage pixels a change of this node can touch: its drawing (with its children), or
    // that of its outermost ancestor with filters, which spread it; in global coordinates.
    Rectangle damageArea() const;

  protected:
    Node();

  private:
    friend class Container;

    void placementChanged();
    void touch();

    Container* mParent = nullptr;
    std::string mName;
    double mX = 0;
    double mY = 0;
    double mScaleX = 1;
    double mScaleY = 1;
    double mRotation = 0;
    double mAlpha = 1;
    bool mVisible = true;
    bool mCacheAsBitmap = false;
    bool mMouseEnabled = true;
    std::shared_ptr<Node> mMask;
    std::shared_ptr<Node> mHitArea;
    Node* mMaskOf = nullptr;
    Node* mHitAreaOf = nullptr;
    ColorTransform mColorTransform;
    FilterList mFilters;
    std::uint64_t mStamp = 0;
    // The stage's damage serial when this node last told it its area.
    std::uint64_t mDamageSerial = 0;
    mutable std::unique_ptr<RenderCache> mCache;
};

} // namespace platform
