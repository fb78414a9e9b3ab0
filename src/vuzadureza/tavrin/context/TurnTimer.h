#pragma once

namespace vuzadureza::tavrin::context {

class GameContext;
class TimeUpDialog;

// The countdown of the human's turn in a timed game type. It counts once per frame
// while the game is really in front of the player, shows the time in the scene's
// timer view, warns once when little time is left, adds a bonus for each drawn
// card and, when the time is up, stops the turn with a dialog whose one button
// ends it as its state allows: a normal end, an automatic draw, or giving the
// turn up with the penalty. The application calls update once per frame.
class TurnTimer
{
public:
    static constexpr double WARNING_SECONDS = 6.0;
    // Share of the turn time a drawn card gives back.
    static constexpr double BONUS_SHARE = 0.15;

    TurnTimer(GameContext& aLive, TimeUpDialog& aDialog) : mLive(aLive), mDialog(aDialog) {}
    TurnTimer(const TurnTimer&) = delete;
    TurnTimer& operator=(const TurnTimer&) = delete;

    bool running() const { return mRunning; }
    double total() const { return mTotal; }
    double remaining() const { return mRemaining; }
    bool warned() const { return mWarned; }

    void start(double aSeconds);
    // While running: the remaining time grows by a share of the total, up to the total.
    void addBonus();
    void stop();
    // One frame of aElapsed seconds.
    void update(double aElapsed);

    // The whole seconds the view shows for a remaining time.
    static int shownSeconds(double aRemaining);

private:
    void timeUp();

    GameContext& mLive;
    TimeUpDialog& mDialog;
    bool mRunning = false;
    double mTotal = 60;
    double mRemaining = 60;
    bool mWarned = false;
};

} // namespace vuzadureza::tavrin::context
