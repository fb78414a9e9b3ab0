/*
 * Keeps the occupants of the seats, brings them into line with the server's seat map and writes
 * the session as JSON text. setPlayers rebuilds only the slots whose player id changed, then tells
 * the installed PlayersListener once; player, seatsFrom and toString read the same slots.
 * defaultSession fills its slots directly and so announces nothing.
 */
#include "vuzadureza/tavrin/context/Session.h"

#include "vuzadureza/tavrin/context/PlayersListener.h"

#include <cstdio>
#include <string_view>

namespace vuzadureza::tavrin::context {

namespace {

void appendJsonText(std::string& aOut, std::string_view aText)
{
    aOut += '"';
    for (const char c : aText)
    {
        switch (c)
        {
        case '"':
            aOut += "\\\"";
            break;
        case '\\':
            aOut += "\\\\";
            break;
        case '\n':
            aOut += "\\n";
            break;
        case '\r':
            aOut += "\\r";
            break;
        case '\t':
            aOut += "\\t";
            break;
        default:
            // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative
            // there and be escaped as a control character. Bytes from 0x20 up, UTF-8 included,
            // pass through unchanged.
            if (static_cast<unsigned char>(c) < 0x20)
            {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
                aOut += escaped;
            }
            else
            {
                aOut += c;
            }
        }
    }
    aOut += '"';
}

// Writes no comma; the caller places the separators.
void appendField(std::string& aOut, std::string_view aKey, long aValue)
{
    appendJsonText(aOut, aKey);
    aOut += ':';
    aOut += std::to_string(aValue);
}

} // namespace

Session::Session(int aId, int aHumanSeat) : mId(aId), mHumanSeat(aHumanSeat)
{
}

void Session::setPlayers(const SeatMap& aPlayers)
{
    mPlayerCount = 0;
    bool changed = false;
    for (int step = 0; step < SEATS; ++step)
    {
        const int seat = seatIndex(mHumanSeat + step);
        std::unique_ptr<SessionPlayer>& slot = mSlots[static_cast<std::size_t>(seat)];
        const std::shared_ptr<ServerPlayer>* entry = aPlayers.get(seat);
        if (entry == nullptr || *entry == nullptr)
        {
            if (slot)
            {
                slot.reset();
                changed = true;
            }
            continue;
        }
        ++mPlayerCount;
        const std::shared_ptr<ServerPlayer>& info = *entry;
        // The same id keeps the existing SessionPlayer, so pointers to it stay valid. A record
        // that differs only in name or roster id neither rebuilds the slot nor counts as a change.
        if (slot && slot->info().id() == info->id())
        {
            continue;
        }
        SessionPlayer::Kind kind = SessionPlayer::Kind::REMOTE;
        // The human seat is tested first, so even a record with a roster id becomes HUMAN there.
        if (seat == mHumanSeat)
        {
            kind = SessionPlayer::Kind::HUMAN;
        }
        else if (info->isComputer())
        {
            kind = SessionPlayer::Kind::COMPUTER;
        }
        // Destroys the previous occupant, which ends any pointer player() returned for this seat.
        slot = std::make_unique<SessionPlayer>(info, kind, info->botId());
        changed = true;
    }
    // Announced after the loop, so the listener finds all slots and the count up to date. Passing
    // an unchanged map again stays silent.
    if (changed && PlayersListener::current() != nullptr)
    {
        PlayersListener::current()->playersChanged();
    }
}

SessionPlayer* Session::player(int aSeat)
{
    // Null means either an empty seat or a number outside the table, so callers can pass an
    // unchecked seat.
    return aSeat >= 0 && aSeat < SEATS ? mSlots[static_cast<std::size_t>(aSeat)].get() : nullptr;
}

const SessionPlayer* Session::player(int aSeat) const
{
    return aSeat >= 0 && aSeat < SEATS ? mSlots[static_cast<std::size_t>(aSeat)].get() : nullptr;
}

// Goes once round the table, starting with aFrom itself: from seat 2, with seat 3 empty, the
// result is 2, 0, 1.
std::vector<int> Session::seatsFrom(int aFrom) const
{
    std::vector<int> seats;
    seats.reserve(SEATS);
    for (int step = 0; step < SEATS; ++step)
    {
        const int seat = seatIndex(aFrom + step);
        if (mSlots[static_cast<std::size_t>(seat)])
        {
            seats.push_back(seat);
        }
    }
    return seats;
}

std::string Session::toString() const
{
    std::string out = "{";
    appendField(out, "hintPenalty", mHintPenalty);
    out += ',';
    appendField(out, "humanSeat", mHumanSeat);
    out += ',';
    appendField(out, "id", mId);
    out += ',';
    appendField(out, "playerCount", mPlayerCount);
    out += ",\"seats\":[";
    for (int seat = 0; seat < SEATS; ++seat)
    {
        if (seat > 0)
        {
            out += ',';
        }
        const SessionPlayer* occupant = player(seat);
        if (occupant == nullptr)
        {
            // An empty seat still takes its place in the array, so the index of an entry is its
            // seat number.
            out += "null";
            continue;
        }
        out += '{';
        appendJsonText(out, "name");
        out += ':';
        appendJsonText(out, occupant->name());
        out += ',';
        appendField(out, "kind", static_cast<int>(occupant->kind()));
        out += ',';
        appendField(out, "id", occupant->info().id());
        out += ',';
        appendField(out, "botId", occupant->info().botId());
        if (const thinker::Bot* bot = occupant->bot())
        {
            out += ',';
            appendField(out, "level", bot->level());
        }
        out += '}';
    }
    out += "]}";
    return out;
}

Session& Session::defaultSession()
{
    static Session sDefault(0, 0);
    // The initializer runs once, on the first call, and after sDefault exists. Later calls return
    // the same object, so a change made through the reference is seen by all callers.
    static const bool sSeated = [] {
        // One nameless record without a roster id serves all four seats.
        const auto nobody = std::make_shared<ServerPlayer>("");
        for (std::unique_ptr<SessionPlayer>& slot : sDefault.mSlots)
        {
            slot = std::make_unique<SessionPlayer>(nobody, SessionPlayer::Kind::COMPUTER);
        }
        // Set by hand because the slots were filled without setPlayers, which otherwise does the
        // counting.
        sDefault.mPlayerCount = SEATS;
        return true;
    }();
    static_cast<void>(sSeated);
    return sDefault;
}

} // namespace vuzadureza::tavrin::context
