#pragma once

namespace plumeo {

class ItemShop;

/// Is told of every item that becomes equipped, also while a save is loaded, and of every one that no longer is.
class ItemHolder {
public:
    virtual ~ItemHolder() = default;

    virtual void addItem(ItemShop* item) = 0;
    virtual void removeItem(ItemShop* item) = 0;
};

/// A holder that only logs.
class FakeItemHolder : public ItemHolder {
public:
    void addItem(ItemShop* item) override;
    void removeItem(ItemShop* item) override;
};

}  // namespace plumeo
