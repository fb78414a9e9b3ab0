#pragma once

#include "vuzadureza/tavrin/util/action/Action.h"

#include <memory>
#include <string>
#include <vector>

namespace vuzadureza::tavrin::util::action {

// An action for tests: writes "name start", "name update", "name cancel" to a shared log and finishes at its
// n-th update (0: during its start; below 0: never by itself).
class ProbeAction : public Action
{
public:
    ProbeAction(std::string aName, std::vector<std::string>& aLog, int aUpdates)
        : mName(std::move(aName)), mLog(aLog), mUpdatesLeft(aUpdates)
    {
    }

    static std::shared_ptr<ProbeAction> make(std::string aName, std::vector<std::string>& aLog, int aUpdates)
    {
        return std::make_shared<ProbeAction>(std::move(aName), aLog, aUpdates);
    }

    void update(double) override
    {
        mLog.push_back(mName + " update");
        if (--mUpdatesLeft == 0)
        {
            finish();
        }
    }

    void cancel() override { mLog.push_back(mName + " cancel"); }

    // Lets a test end an action that does not finish by itself.
    void end() { finish(); }

protected:
    void start() override
    {
        mLog.push_back(mName + " start");
        if (mUpdatesLeft == 0)
        {
            finish();
        }
    }

private:
    std::string mName;
    std::vector<std::string>& mLog;
    int mUpdatesLeft;
};

using Lines = std::vector<std::string>;

} // namespace vuzadureza::tavrin::util::action
