#ifndef QUORVANE_SKILLS_VISUALCONTROL_H
#define QUORVANE_SKILLS_VISUALCONTROL_H

#include <vector>

#include "geometry/Vector.h"
#include "skills/PositionRequest.h"
#include "skills/TaggedRequest.h"
#include "skills/TrackedPosition.h"
#include "skills/ViewCandidate.h"
#include "skills/VisualRequest.h"
#include "skills/VisualTarget.h"
#include "utility/Time.h"
#include "worldmodel/ViewMode.h"
#include "worldmodel/VisionEvents.h"

// The one vision and neck control of the player. Behaviours place requests
// during the decision; the map of recently seen directions is refreshed by
// every world update. Reads the world through the global Mem.
class VisualControl : public VisionEvents {
public:
    static constexpr int kSlots = 11;  // request slots per team
    static constexpr int kMapSize = 360;
    static constexpr float kNoDirection = 360;  // BestViewDirection found none

    VisualControl();
    ~VisualControl() override;

    // ---- Requests -----------------------------------------------------
    // Ask to see an object within `cycles` cycles; tag -1 is no tag. A
    // request about an unknown object is ignored.
    void RequestSeeBall(int cycles, int type = 0, int width = VW_Unknown, int tag = -1);
    void RequestSeeTeammate(int n, int cycles, int type = 0, int width = VW_Unknown, int tag = -1);
    void RequestSeeOpponent(int n, int cycles, int type = 0, int width = VW_Unknown, int tag = -1);
    // Note the order: tag before type and width.
    void RequestSeePosition(float x, float y, int cycles, int tag = -1, int type = 0, int width = VW_Unknown);
    void RequestSeePosition(const Vector& point, int cycles, int tag = -1, int type = 0, int width = VW_Unknown)
    {
        RequestSeePosition(point.x, point.y, cycles, tag, type, width);
    }
    bool IsTagQueued(int tag) const;

    // How much an object's confidence lies below what is needed within
    // `cycles` cycles, plus 1.1; 0 for an unknown object. At most 1.1: the
    // object is known well enough. side is a team's side letter.
    float PlayerSeePriority(int cycles, char side, int n) const;
    float BallSeePriority(int cycles) const;
    float PositionSeePriority(int cycles, float x, float y) const;

    // The end of the cycle's request state: slots cleared after their
    // confidence snapshots, the cycle's width and body prediction reset.
    void ResetRequestState();

    // ---- Attention map ------------------------------------------------
    // After every world update: decays the map and, after a sight, marks
    // the directions and tracked positions in view.
    void UpdateAttentionMap(int cycle, int stoppedSteps, bool newSight) override;
    // 0..1: how recently the global direction was in view.
    float AttentionAt(float angle) const;
    // Value of the first tracked position within the match distance; 0 when none.
    float PositionAttention(float x, float y) const;

    // ---- Look directions ----------------------------------------------
    static float HalfViewAngleFor(int width);
    void ResetLookLimits();
    void NormalLookLimits();
    void WideLookLimits();

    void PredictNextBody();
    void UpdateAngularHalfWidths();
    int CyclesToForgetPlayer(float confidence) const;
    int CyclesToForgetBall(float confidence) const;

    bool CanSeeDirection(float angle) const;
    bool CanSeeBallWithoutTurn() const;
    bool CanSeeTeammateWithoutTurn(int n) const;
    bool CanSeeOpponentWithoutTurn(int n) const;
    bool CanSeePositionWithoutTurn(float x, float y) const;
    bool CanSeeTarget(const VisualTarget& target) const;

    void AddBallCandidates(float priority, float weight);
    void AddTeammateCandidates(int n, float priority, float weight);
    void AddOpponentCandidates(int n, float priority, float weight);
    void AddPositionCandidates(float x, float y, float priority, float weight);

    // The global direction whose view covers the most priority; kNoDirection when none.
    float BestViewDirection();
    // Turns the neck to BestViewDirection; empties the candidates either way.
    bool ApplyBestLook();
    void DumpCandidates(int level) const;

    // ---- Per-cycle decision, looks and the resolution of requests --------
    // Once per cycle at the end of the decision: the view width, the neck
    // and at most one body turn, then the cycle's request state is cleared.
    void MakeVisualDecision();
    // Turns the body toward a lost ball, or scans for it. The level and the
    // text are accepted and not used.
    void SearchBall(int level = 0, const char* text = nullptr);
    // The standard looks; true when the neck was turned (a narrow BallLook:
    // the neck faced the ball).
    void KickOffLook();
    bool BallLook();
    bool PassLook();
    bool OffsideLook();
    bool TheirGoalieLook();
    void SimpleLook();

    // True when the cycle's requests made a look.
    bool ProcessVisualRequests();
    // type MustSeeNow, or 4 for WithoutTurn and WithTurn alike; kind 0 when none.
    VisualTarget MostPrioritizedObject(int type);
    bool CanHandleObjectsThatMustSee();
    bool CanHandleObjectsThatMusntSee();
    void ApplyTargetViewWidth(const VisualTarget& target);
    void RemoveRequest(const VisualTarget& target);
    // pass 1: the must-see requests; pass 2: the others.
    void AddRequestCandidates(int pass, const VisualTarget& target);
    bool IsTargetAgainUnseen(const VisualTarget& target) const;
    void WidenViewForTarget(VisualTarget& target);
    // Trace dumps, only at an action log level of 10 or more.
    // kind: VK_Ball, VK_Teammate or VK_Opponent; n: the player's number.
    void PrintVisualRequests(int kind, int n, const VisualRequest& slot) const;
    void PrintVisualRequests(const PositionRequest& request) const;
    void PrintVisualRequests(const VisualTarget& target) const;
    // Asks for the width with the current quality; when the width is the
    // current one, a change queued earlier this cycle is withdrawn instead.
    void QueueViewWidth(int width);
    // Scratch copy of the position requests, kept to spare the cycle an allocation.
    std::vector<PositionRequest> saved_position_requests;
    // ---- end of per-cycle decision ----------------------------------------

    // ---- State kept from cycle to cycle: the requests, the tracked
    // positions, the attention map and the tunings ----------------------
    bool must_see_requested = false;
    bool other_requested = false;
    std::vector<ViewCandidate> candidates;
    std::vector<PositionRequest> position_requests;
    std::vector<TrackedPosition> tracked_positions;
    std::vector<TaggedRequest> tagged_requests;
    VisualRequest opponent_requests[kSlots];  // opponent n at n - 1
    VisualRequest teammate_requests[kSlots];  // teammate n at n - 1
    VisualRequest ball_request;
    VisualTarget last_target;
    int chosen_width = VW_Unknown;
    float chosen_half_angle = 0;
    Time last_eye_time{-1, 0};
    float pending_turn = 0;
    float next_body_angle = 0;
    bool consider_body_turn = false;
    Time last_search_time{-1, 0};
    int search_direction = 1;
    Vector next_position;
    float tracked_decay = 0.99f;
    float tracked_threshold = 0.5f;
    float tracked_match_distance = 1.0f;
    Time last_tracked_update{-1, 0};
    float attention[kMapSize] = {};
    Time last_map_update{-1, 0};
    float map_decay = 0.93f;
    bool body_correction = false;

    // How far from the view's centre the edges of an object may lie.
    float ball_look_limit = 15;
    float player_look_limit = 15;
    float position_look_limit = 10;

private:
    // The request slot of a player, or null (with a report) for a number
    // out of range.
    VisualRequest* Slot(VisualRequest* slots, int n, const char* caller);
    // One request to see a player of either team, into that team's slots.
    void RequestSeePlayer(VisualRequest* slots, VisualRequestKind kind, char side, int n, int cycles, int type,
                          int width, int tag, const char* caller);
    void MarkRequested(int type);

    // Where an object will be next cycle, seen from my next position.
    Vector PlayerNextPoint(char side, int n) const;
    float DirectionFromNextPosition(const Vector& point) const;
    bool CanSeeWithoutTurn(float direction, float limit) const;
    void AddObjectCandidates(float direction, float limit, float priority, float weight, int centreCode, int number,
                             const Vector& position);
    float ClampToReach(float angle, float offset) const;
    float ClampToNeckRange(float angle) const;
    float WindowScore(int first, int end, int& firstCounting, int& lastCounting) const;
    int CyclesToForget(float confidence, float decay, const char* caller) const;

    // Scratch list of BestViewDirection, kept to spare the cycle an allocation.
    std::vector<ViewCandidate> window_list;
};

extern VisualControl TheVisualControl;

#endif
