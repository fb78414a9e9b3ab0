/*
 * Keeps an ordered child list in step with each child's raw parent pointer, and finds the pointer
 * target among the children and the container's own drawing. Adding links the child first and then
 * announces it to its subtree, while removing announces first and unlinks afterwards. Listeners
 * run in the middle of these operations and may change the tree, so the code holds shared pointers
 * and looks again at parents and positions after them. The calls from one list operation to
 * another name Container explicitly and thus pass by a subclass's overrides.
 */
#include "platform/display/Container.h"

#include "platform/display/Stage.h"

#include <algorithm>
#include <stdexcept>

namespace platform
{

namespace
{

// Depth first, each parent before its children. The shared pointers keep the nodes alive while
// listeners rearrange the tree.
void collectSubtree(const std::shared_ptr<Node>& aNode, std::vector<std::shared_ptr<Node>>& aOut)
{
    aOut.push_back(aNode);
    for (const auto& child : aNode->childNodes())
    {
        collectSubtree(child, aOut);
    }
}

// Tells every node of the subtree that it joined or left the stage, parents first. The list is
// taken first, so listeners may change the tree; a node that has meanwhile left (or joined)
// again is skipped.
void announce(const std::shared_ptr<Node>& aNode, EventType aType, const Stage* aStage)
{
    std::vector<std::shared_ptr<Node>> nodes;
    collectSubtree(aNode, nodes);
    for (const auto& node : nodes)
    {
        // Asked just before each dispatch, since an earlier listener may have taken this node off
        // the stage.
        const bool onStage = node->stage() == aStage;
        if (onStage)
        {
            Event event(aType);
            node->dispatchToSelf(event);
        }
    }
}

} // namespace

Container::Container() : mGraphics(*this) {}

// Others may still own a child, so its parent pointer is cleared rather than left dangling.
Container::~Container()
{
    for (const auto& child : mChildren)
    {
        child->mParent = nullptr;
    }
}

// A subclass that overrides addChildAt is not called from here; it has to override addChild as
// well.
Node& Container::addChild(std::shared_ptr<Node> aChild)
{
    return Container::addChildAt(std::move(aChild), END);
}

// The three checks come before any change, so a rejected child leaves both trees as they were. A
// cycle would make the walk in contains() endless.
Node& Container::addChildAt(std::shared_ptr<Node> aChild, std::size_t aIndex)
{
    if (!aChild)
    {
        throw std::invalid_argument("null child");
    }
    if (dynamic_cast<Stage*>(aChild.get()) != nullptr)
    {
        throw std::invalid_argument("the stage cannot be a child");
    }
    if (aChild.get() == this || (dynamic_cast<Container*>(aChild.get()) != nullptr &&
                                 static_cast<Container*>(aChild.get())->contains(*this)))
    {
        throw std::invalid_argument("a node cannot hold itself or its ancestor");
    }
    Node& child = *aChild;
    if (child.mParent == this)
    {
        // A move within this container: no stage events.
        child.noteDamage();
        // The index counts positions after the child is taken out: moving A to 1 in A, B, C gives
        // B, A, C, and moving it to 2 or beyond gives B, C, A.
        const auto it = std::find(mChildren.begin(), mChildren.end(), aChild);
        mChildren.erase(it);
        mChildren.insert(mChildren.begin() + static_cast<std::ptrdiff_t>(std::min(aIndex, mChildren.size())),
                         std::move(aChild));
        touch();
        return child;
    }
    if (child.mParent != nullptr)
    {
        // Through the former parent's own operation, so a widget there hears of it.
        child.mParent->removeChild(child);
        // An override may have left the child in place; the base version then takes it out, so
        // that it is not listed by two parents.
        if (child.mParent != nullptr)
        {
            child.mParent->Container::removeChild(child);
        }
    }
    // The index is clamped here, after the former parent's listeners have run, as they may have
    // changed this list. The pointer is copied because announce still needs it.
    mChildren.insert(mChildren.begin() + static_cast<std::ptrdiff_t>(std::min(aIndex, mChildren.size())),
                     aChild);
    child.mParent = this;
    child.noteDamage();
    touch();
    // Comes after the parent link is set, since announce skips nodes whose stage() is not this
    // one.
    if (const Stage* s = stage())
    {
        announce(aChild, EventType::ADDED_TO_STAGE, s);
    }
    return child;
}

std::shared_ptr<Node> Container::removeChild(Node& aChild)
{
    const std::size_t index = childIndex(aChild);
    if (index == END)
    {
        return nullptr;
    }
    return Container::removeChildAt(index);
}

std::shared_ptr<Node> Container::removeChildAt(std::size_t aIndex)
{
    if (aIndex >= mChildren.size())
    {
        return nullptr;
    }
    // Holds the child through the listeners and the erase, which may drop the last other
    // reference.
    std::shared_ptr<Node> child = mChildren[aIndex];
    if (const Stage* s = stage())
    {
        announce(child, EventType::REMOVED_FROM_STAGE, s);
    }
    // Listeners may have moved the child meanwhile.
    if (child->mParent != this)
    {
        return child;
    }
    child->noteDamage();
    // Searched for again, because a listener may have reordered the list and left aIndex stale.
    mChildren.erase(std::find(mChildren.begin(), mChildren.end(), child));
    child->mParent = nullptr;
    touch();
    return child;
}

void Container::removeChildren(std::size_t aFirst, std::size_t aEnd)
{
    aEnd = std::min(aEnd, mChildren.size());
    if (aFirst >= aEnd)
    {
        return;
    }
    // A copy, since each removal shifts the indices and listeners may change the list. With four
    // children, removing from 1 to END takes those at 1, 2 and 3.
    const std::vector<std::shared_ptr<Node>> doomed(mChildren.begin() + static_cast<std::ptrdiff_t>(aFirst),
                                                    mChildren.begin() + static_cast<std::ptrdiff_t>(aEnd));
    for (const auto& child : doomed)
    {
        // A child that a listener has already taken out is not found and is passed over.
        Container::removeChild(*child);
    }
}

Node* Container::childAt(std::size_t aIndex) const
{
    return aIndex < mChildren.size() ? mChildren[aIndex].get() : nullptr;
}

std::size_t Container::childIndex(const Node& aChild) const
{
    for (std::size_t i = 0; i < mChildren.size(); ++i)
    {
        if (mChildren[i].get() == &aChild)
        {
            return i;
        }
    }
    return END;
}

// Goes through addChildAt's move within the same parent, so no stage events are sent. A node that
// is not a child is ignored.
void Container::setChildIndex(Node& aChild, std::size_t aIndex)
{
    if (aChild.mParent == this)
    {
        Container::addChildAt(aChild.sharedNode(), aIndex);
    }
}

bool Container::contains(const Node& aNode) const
{
    for (const Node* n = &aNode; n != nullptr; n = n->parent())
    {
        if (n == this)
        {
            return true;
        }
    }
    return false;
}

Rectangle Container::ownBounds(const Matrix& aToSpace) const
{
    return mGraphics.bounds(aToSpace);
}

bool Container::ownDrawingContains(Point aLocal) const
{
    return mGraphics.contains(aLocal);
}

void Container::drawOwn(cairo_t* aCairo, const Matrix& aMatrix, double aAlpha) const
{
    mGraphics.render(aCairo, aMatrix, aAlpha);
}

// A result can be a hit without a target: something was touched that cannot be a target itself,
// and the nearest container willing to take the pointer claims it. Coordinates are local to this
// container.
Node::Hit Container::pointerHit(Point aLocal)
{
    if (!visible() || servesAsMask() || servesAsHitArea() || (!mouseEnabled() && !mMouseChildren))
    {
        return {};
    }
    // A point outside the mask misses the children too, not just the own drawing.
    if (mask() && !mask()->containsLocal(maskMatrix().inverted().transform(aLocal), HiddenNodes::INCLUDE))
    {
        return {};
    }
    // A hit area replaces the own drawing as the region tested; it does not add to it.
    const auto ownRegionHit = [&]
    {
        if (hitArea())
        {
            return hitArea()->containsLocal(placementOf(*hitArea()).inverted().transform(aLocal),
                                            HiddenNodes::INCLUDE);
        }
        return ownDrawingContains(aLocal);
    };
    // mouseEnabled() holds here, as the first test has turned away a container with both switches
    // off.
    if (!mMouseChildren)
    {
        // The children's drawing counts as this container's own.
        const bool hit = hitArea() ? ownRegionHit() : containsLocal(aLocal, HiddenNodes::SKIP);
        return hit ? Hit{true, this} : Hit{};
    }
    // Keep the children alive should the list change while they are asked.
    const std::vector<std::shared_ptr<Node>> children = mChildren;
    // Goes backwards because the last child is drawn on top and must be asked first.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
    {
        const Hit hit = (*it)->pointerHit((*it)->matrix().inverted().transform(aLocal));
        if (hit.target != nullptr)
        {
            return hit;
        }
        // With mouseEnabled() off, the search goes on to the children below.
        if (hit.hit && mouseEnabled())
        {
            return {true, this};
        }
    }
    if (mouseEnabled() && ownRegionHit())
    {
        return {true, this};
    }
    return {};
}

} // namespace platform
