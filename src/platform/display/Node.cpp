/*
 * Keeps each node's placement, look and mask links, answers geometry and hit questions by
 * recursing through children, and sends events along the parent chain. Setters that alter what is
 * shown first report the area covered so far, then change the field, then renew content stamps
 * upward. Mask and hit area links run both ways: a shared pointer to the helper node and a raw
 * pointer back, which must be kept in step. Geometry is carried by matrices, with the mask's
 * coordinates reached through placementOf.
 */
#include "platform/display/Node.h"

#include "platform/display/Container.h"
#include "platform/display/FilterPass.h"
#include "platform/display/RenderCache.h"
#include "platform/display/Stage.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace platform
{

namespace
{

// One counter serves every node, so a stamp is not repeated between nodes or trees. Counting
// starts at 1, which leaves 0 unused.
std::uint64_t nextStamp()
{
    static std::uint64_t sStamp = 0;
    return ++sStamp;
}

} // namespace

Node::Node() : mStamp(nextStamp()) {}

// The mask and hit area may have other owners and outlive this node, so their raw back pointers
// are cleared here; otherwise they would dangle.
Node::~Node()
{
    if (mMask)
    {
        mMask->mMaskOf = nullptr;
    }
    if (mHitArea)
    {
        mHitArea->mHitAreaOf = nullptr;
    }
}

void Node::touch()
{
    const std::uint64_t stamp = nextStamp();
    // Walk up the parents, and from a mask to the node it masks, stopping where this touch has
    // already been (so a mask inside the node it masks is walked once).
    std::vector<Node*> pending{this};
    while (!pending.empty())
    {
        Node* node = pending.back();
        pending.pop_back();
        // A node already carrying this stamp has had its ancestors walked too, so the climb can
        // stop there. This also ends the loop when mask links lead back to a visited node.
        for (Node* n = node; n != nullptr && n->mStamp != stamp; n = n->mParent)
        {
            n->mStamp = stamp;
            if (n->mMaskOf != nullptr)
            {
                pending.push_back(n->mMaskOf);
            }
        }
    }
}

void Node::contentChanged()
{
    touch();
    // If noteDamage ran under the stage's current serial, the two serials match and the reported
    // area suffices. Otherwise the old area is unknown and everything is redrawn. Off the stage
    // only the stamps change.
    if (Stage* s = stage(); s != nullptr && mDamageSerial != s->damageSerial())
    {
        s->damageAll();
    }
}

void Node::noteDamage()
{
    // A mask shows through the node it masks.
    for (Node* n = this; n != nullptr; n = n->mParent)
    {
        if (n->mMaskOf != nullptr)
        {
            n->mMaskOf->noteDamage();
        }
    }
    Stage* s = stage();
    // Only the first report under a given serial reaches the stage; repeated changes return here.
    // The walk over masks above comes before this test, so masked nodes are told even when this
    // node has already reported.
    if (s == nullptr || mDamageSerial == s->damageSerial())
    {
        return;
    }
    mDamageSerial = s->damageSerial();
    s->addDamage(*this);
}

Rectangle Node::damageArea() const
{
    const Node* unit = this;
    // The loop runs on to the root without stopping at the first match, so unit ends as the
    // outermost node with filters, or this node if there are none.
    for (const Node* n = this; n != nullptr; n = n->mParent)
    {
        if (!n->mFilters.empty())
        {
            unit = n;
        }
    }
    Rectangle area = unit->boundsUnder(unit->concatenatedMatrix(), HiddenNodes::SKIP);
    if (!unit->mFilters.empty() && !area.isEmpty())
    {
        const FilterMargins margins = filterMargins(unit->mFilters);
        // Margins of 4 left and 6 right turn x 20, width 100 into x 16, width 110. An empty area
        // is left empty, not grown by margins.
        area = {area.x - margins.left, area.y - margins.top, area.width + margins.left + margins.right,
                area.height + margins.top + margins.bottom};
    }
    return area;
}

// The node's own stamp stays as it is, because its content looks the same in its own coordinates;
// that lets a cached bitmap survive a move. Only the parent, and the node it masks, now show
// something different.
void Node::placementChanged()
{
    if (mParent != nullptr)
    {
        mParent->touch();
    }
    if (mMaskOf != nullptr)
    {
        mMaskOf->touch();
    }
}

void Node::setX(double aX)
{
    if (aX != mX)
    {
        // Must come before the assignment: once mX changes, the area the node used to cover can no
        // longer be computed. The other setters keep the same order.
        noteDamage();
        mX = aX;
        placementChanged();
    }
}

void Node::setY(double aY)
{
    if (aY != mY)
    {
        noteDamage();
        mY = aY;
        placementChanged();
    }
}

void Node::setPosition(double aX, double aY)
{
    if (aX != mX || aY != mY)
    {
        noteDamage();
        mX = aX;
        mY = aY;
        placementChanged();
    }
}

void Node::setScaleX(double aScale)
{
    if (aScale != mScaleX)
    {
        noteDamage();
        mScaleX = aScale;
        placementChanged();
    }
}

void Node::setScaleY(double aScale)
{
    if (aScale != mScaleY)
    {
        noteDamage();
        mScaleY = aScale;
        placementChanged();
    }
}

void Node::setScale(double aScale)
{
    if (aScale != mScaleX || aScale != mScaleY)
    {
        noteDamage();
        mScaleX = aScale;
        mScaleY = aScale;
        placementChanged();
    }
}

void Node::setRotation(double aDegrees)
{
    if (aDegrees != mRotation)
    {
        noteDamage();
        mRotation = aDegrees;
        placementChanged();
    }
}

double Node::width() const
{
    return boundsUnder(matrix()).width;
}

double Node::height() const
{
    return boundsUnder(matrix()).height;
}

void Node::setWidth(double aWidth)
{
    const double current = width();
    if (current > 0)
    {
        // Scales by the ratio of wanted to measured size: width 50 at scale 1 with 100 requested
        // gives scale 2. A measured width of 0 offers no ratio, so the scale is then left alone.
        setScaleX(mScaleX * aWidth / current);
    }
}

void Node::setHeight(double aHeight)
{
    const double current = height();
    if (current > 0)
    {
        setScaleY(mScaleY * aHeight / current);
    }
}

// Scale applies first, then rotation, then translation, so the node's own scale and rotation do
// not affect x and y.
Matrix Node::matrix() const
{
    const Matrix scaled = Matrix::scaling(mScaleX, mScaleY);
    if (mRotation == 0)
    {
        return Matrix::translation(mX, mY) * scaled;
    }
    return Matrix::translation(mX, mY) * Matrix::rotation(mRotation * std::numbers::pi / 180.0) * scaled;
}

Matrix Node::concatenatedMatrix() const
{
    Matrix m = matrix();
    for (const Node* p = mParent; p != nullptr; p = p->mParent)
    {
        // Each ancestor goes on the left, since its matrix applies after those below it. The
        // root's own matrix is included.
        m = p->matrix() * m;
    }
    return m;
}

void Node::setAlpha(double aAlpha)
{
    if (aAlpha != mAlpha)
    {
        noteDamage();
        mAlpha = aAlpha;
        placementChanged();
    }
}

void Node::setVisible(bool aVisible)
{
    if (aVisible != mVisible)
    {
        noteDamage();
        mVisible = aVisible;
        placementChanged();
    }
}

void Node::setMask(std::shared_ptr<Node> aMask)
{
    if (aMask == mMask)
    {
        return;
    }
    if (aMask.get() == this)
    {
        throw std::invalid_argument("a node cannot mask itself");
    }
    noteDamage();
    if (mMask)
    {
        mMask->mMaskOf = nullptr;
    }
    mMask = std::move(aMask);
    if (mMask)
    {
        // A mask serves one node at a time. Taking it from another node changes what that node
        // shows, so its damage is noted while it still holds the mask, and it is touched after
        // losing it.
        if (mMask->mMaskOf != nullptr && mMask->mMaskOf != this)
        {
            mMask->mMaskOf->noteDamage();
            mMask->mMaskOf->mMask.reset();
            mMask->mMaskOf->touch();
        }
        mMask->mMaskOf = this;
        if (mMask->mParent != nullptr)
        {
            // The mask's parent no longer draws it as an ordinary child, so the parent's content
            // has changed as well.
            mMask->mParent->touch();
        }
    }
    touch();
}

void Node::setHitArea(std::shared_ptr<Node> aHitArea)
{
    if (aHitArea == mHitArea)
    {
        return;
    }
    if (mHitArea)
    {
        mHitArea->mHitAreaOf = nullptr;
    }
    mHitArea = std::move(aHitArea);
    if (mHitArea)
    {
        if (mHitArea->mHitAreaOf != nullptr && mHitArea->mHitAreaOf != this)
        {
            // As with masks, a hit area belongs to one node; the former holder lets go of it. No
            // damage is noted since hit areas affect only pointer hits.
            mHitArea->mHitAreaOf->mHitArea.reset();
        }
        mHitArea->mHitAreaOf = this;
    }
}

void Node::setCacheAsBitmap(bool aCache)
{
    if (aCache != mCacheAsBitmap)
    {
        noteDamage();
        mCacheAsBitmap = aCache;
        if (!aCache)
        {
            dropRenderCache();
        }
        touch();
    }
}

void Node::setColorTransform(const ColorTransform& aTransform)
{
    if (!(aTransform == mColorTransform))
    {
        noteDamage();
        mColorTransform = aTransform;
        // Touches the node itself, unlike placementChanged, so its own stamp moves too. Filters
        // and bitmap caching do the same.
        touch();
    }
}

void Node::setFilters(FilterList aFilters)
{
    if (aFilters != mFilters)
    {
        noteDamage();
        mFilters = std::move(aFilters);
        touch();
    }
}

void Node::setMouseEnabled(bool aEnabled)
{
    mMouseEnabled = aEnabled;
}

Stage* Node::stage() const
{
    // The cast yields null when the root is some other kind of node, which is how a detached tree
    // is recognised.
    return dynamic_cast<Stage*>(const_cast<Node*>(&root()));
}

const Node& Node::root() const
{
    const Node* n = this;
    while (n->mParent != nullptr)
    {
        n = n->mParent;
    }
    return *n;
}

void Node::removeFromParent()
{
    if (mParent != nullptr)
    {
        mParent->removeChild(*this);
    }
}

Matrix Node::placementOf(const Node& aOther) const
{
    if (&aOther.root() == &root())
    {
        // Goes from the other node up to global space, then down into this one. Without a common
        // root, both local matrices are taken to lead into the same parent space.
        return concatenatedMatrix().inverted() * aOther.concatenatedMatrix();
    }
    return matrix().inverted() * aOther.matrix();
}

Rectangle Node::bounds(const Node& aSpace) const
{
    return boundsUnder(aSpace.concatenatedMatrix().inverted() * concatenatedMatrix());
}

Rectangle Node::boundsUnder(const Matrix& aToSpace, HiddenNodes aHidden) const
{
    Rectangle r = ownBounds(aToSpace);
    for (const auto& child : childNodes())
    {
        // Nodes serving as masks are not drawn, so they add nothing to the bounds. The visibility
        // test covers children only; the node that was asked is measured even if hidden.
        if (child->servesAsMask() || (aHidden == HiddenNodes::SKIP && !child->visible()))
        {
            continue;
        }
        r = r.united(child->boundsUnder(aToSpace * child->matrix(), aHidden));
    }
    if (mMask)
    {
        // Hidden nodes are included here because an invisible mask still cuts.
        r = r.intersected(mMask->boundsUnder(aToSpace * maskMatrix(), HiddenNodes::INCLUDE));
    }
    return r;
}

Point Node::localToGlobal(Point aLocal) const
{
    return concatenatedMatrix().transform(aLocal);
}

Point Node::globalToLocal(Point aGlobal) const
{
    return concatenatedMatrix().inverted().transform(aGlobal);
}

bool Node::hitTestPoint(Point aGlobal) const
{
    return containsLocal(globalToLocal(aGlobal), HiddenNodes::INCLUDE);
}

bool Node::containsLocal(Point aLocal, HiddenNodes aHidden) const
{
    // The point is converted into the mask's coordinates first. A miss on the mask rules out the
    // node's drawing and its children alike.
    if (mMask && !mMask->containsLocal(maskMatrix().inverted().transform(aLocal), HiddenNodes::INCLUDE))
    {
        return false;
    }
    if (ownDrawingContains(aLocal))
    {
        return true;
    }
    for (const auto& child : childNodes())
    {
        if (child->servesAsMask() || (aHidden == HiddenNodes::SKIP && !child->visible()))
        {
            continue;
        }
        if (child->containsLocal(child->matrix().inverted().transform(aLocal), aHidden))
        {
            return true;
        }
    }
    return false;
}

Node::Hit Node::pointerHit(Point aLocal)
{
    if (!mVisible || !mMouseEnabled || servesAsMask() || servesAsHitArea())
    {
        return {};
    }
    if (mMask && !mMask->containsLocal(maskMatrix().inverted().transform(aLocal), HiddenNodes::INCLUDE))
    {
        return {};
    }
    if (!ownDrawingContains(aLocal))
    {
        return {};
    }
    // A hit with a null target means the drawing was struck but the node does not take events
    // itself, leaving the choice to the caller. Children are not examined in this base version.
    return {true, isPointerTarget() ? this : nullptr};
}

Rectangle Node::ownBounds(const Matrix&) const
{
    return {};
}

bool Node::ownDrawingContains(Point) const
{
    return false;
}

void Node::drawOwn(cairo_t*, const Matrix&, double) const {}

RenderCache& Node::ensureRenderCache() const
{
    if (!mCache)
    {
        mCache = std::make_unique<RenderCache>();
    }
    return *mCache;
}

void Node::dropRenderCache() const
{
    mCache.reset();
}

void Node::dispatchToSelf(Event& aEvent)
{
    aEvent.setTarget(this);
    aEvent.setCurrent(this, EventPhase::AT_TARGET);
    invokeListeners(aEvent);
}

void Node::dispatchEvent(Event& aEvent)
{
    // The path is fixed when the event starts, and its nodes are kept alive while it travels.
    std::vector<Node*> path;
    std::vector<std::shared_ptr<Node>> keep;
    for (Node* n = mParent; n != nullptr; n = n->mParent)
    {
        path.push_back(n);
        // Locking a weak pointer gives null for a node that no shared pointer owns, where
        // shared_from_this would throw. Such a node stays in the path but is not kept alive by it.
        if (auto shared = n->weak_from_this().lock())
        {
            keep.push_back(std::move(shared));
        }
    }
    if (auto self = weak_from_this().lock())
    {
        keep.push_back(std::move(self));
    }
    aEvent.setTarget(this);
    // The path was gathered from the parent upward, so capturing walks it backwards. For root,
    // panel and button, a bubbling event sent to the button visits root, panel, button, panel,
    // root, unless a listener stops it.
    for (auto it = path.rbegin(); it != path.rend() && !aEvent.propagationStopped(); ++it)
    {
        aEvent.setCurrent(*it, EventPhase::CAPTURING);
        (*it)->invokeListeners(aEvent);
    }
    if (!aEvent.propagationStopped())
    {
        aEvent.setCurrent(this, EventPhase::AT_TARGET);
        invokeListeners(aEvent);
    }
    if (aEvent.bubbles())
    {
        for (auto it = path.begin(); it != path.end() && !aEvent.propagationStopped(); ++it)
        {
            aEvent.setCurrent(*it, EventPhase::BUBBLING);
            (*it)->invokeListeners(aEvent);
        }
    }
}

} // namespace platform
