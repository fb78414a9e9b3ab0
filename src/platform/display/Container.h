#pragma once

#include "platform/display/Graphics.h"
#include "platform/display/Node.h"

#include <cstddef>
#include <limits>
#include <memory>
#include <vector>

namespace platform
{

// A node that holds children, drawn in order (the last one on top), and that can draw vector
// graphics of its own below them. Containers are pointer targets: a hit on a child shape or
// picture makes the container the target.
class Container : public Node
{
  public:
    static constexpr std::size_t END = std::numeric_limits<std::size_t>::max();

    Container();
    ~Container() override;

    static std::shared_ptr<Container> create() { return std::make_shared<Container>(); }

    Graphics& graphics() { return mGraphics; }
    const Graphics& graphics() const { return mGraphics; }

    // Adds the child on top (or at the index, clamped), taking it from its former parent.
    // Returns the child. Adding the node itself or one of its ancestors is an error.
    virtual Node& addChild(std::shared_ptr<Node> aChild);
    virtual Node& addChildAt(std::shared_ptr<Node> aChild, std::size_t aIndex);
    // Removes the child (null if it is not a child) and returns it.
    virtual std::shared_ptr<Node> removeChild(Node& aChild);
    virtual std::shared_ptr<Node> removeChildAt(std::size_t aIndex);
    // Removes the children at indices aFirst up to, not including, aEnd.
    virtual void removeChildren(std::size_t aFirst = 0, std::size_t aEnd = END);

    std::size_t numChildren() const { return mChildren.size(); }
    Node* childAt(std::size_t aIndex) const;
    // The index of a child, or END.
    std::size_t childIndex(const Node& aChild) const;
    void setChildIndex(Node& aChild, std::size_t aIndex);
    // Whether the node is this container or lies inside it.
    bool contains(const Node& aNode) const;
    std::span<const std::shared_ptr<Node>> childNodes() const override { return mChildren; }

    // When off, the children are never pointer targets: a hit on any of them makes this
    // container the target.
    bool mouseChildren() const { return mMouseChildren; }
    void setMouseChildren(bool aEnabled) { mMouseChildren = aEnabled; }

    Rectangle ownBounds(const Matrix& aToSpace) const override;
    bool ownDrawingContains(Point aLocal) const override;
    void drawOwn(cairo_t* aCairo, const Matrix& aMatrix, double aAlpha) const override;
    bool isPointerTarget() const override { return true; }
    Hit pointerHit(Point aLocal) override;

  private:
    Graphics mGraphics;
    std::vector<std::shared_ptr<Node>> mChildren;
    bool mMouseChildren = true;
};

} // namespace platform
