/*
 * Turns edits of the two input polygons into states of an edit history and shows the current state
 * in the scene. An edit builds a whole new EditState from the current one; Commit refuses it when
 * a closed ring is at fault, and otherwise pushes, shows and reports it. A placed vertex closes
 * nothing and is pushed directly, and a drag stays outside the history until it ends. States hold
 * points in each polygon's own frame, so view points are converted on the way in. Bind, which
 * CanEdit and Dragging call first, starts a new history once the scene holds other polygons.
 */
#include "control/scene_editor.h"

#include <utility>

#include "control/input_polygons.h"
#include "control/input_set.h"
#include "geometry/ring_problem.h"
#include "geometry/segment_distance.h"

namespace clipora {

namespace {

// Both inputs must exist, as Input dereferences them. The angle is not part of the state: FrameOf
// reads it from the scene, so a turn alone makes no new state.
EditState StateOfScene(const Scene& scene)
{
    EditState state;
    for (std::size_t i = 0; i < state.rings.size(); ++i) {
        state.rings[i] = RingPoints(scene.Input(i));
        state.positions[i] = scene.Input(i).m_position;
        state.more[i] = MoreRingsOf(scene.Input(i));
    }
    return state;
}

// A small filled square on a vertex of the polygon being drawn, so that the first click
// shows before there is an edge to draw.
std::unique_ptr<Polygon_2D> VertexMarker(Vector_2D at, COLORREF color)
{
    // The corners lie 2.5 units to either side of the vertex: one at (10, 20) gets a square from
    // (7.5, 17.5) to (12.5, 22.5).
    constexpr double HALF_SIDE = 2.5;
    auto marker = std::make_unique<Polygon_2D>();
    SetRingPoints(*marker, {at + Vector_2D(-HALF_SIDE, -HALF_SIDE), at + Vector_2D(HALF_SIDE, -HALF_SIDE),
                            at + Vector_2D(HALF_SIDE, HALF_SIDE), at + Vector_2D(-HALF_SIDE, HALF_SIDE)});
    marker->m_fillColor = color;
    marker->m_lineColor = color;
    return marker;
}

std::string DrawingHint(std::size_t polygon)
{
    return std::string("Drawing the ") + PolygonName(polygon) +
           ": click to place a vertex, double-click to close it, Ctrl+V pastes a WKT polygon";
}

std::string FurtherRingHint(std::size_t polygon)
{
    return std::string("Drawing a further ring of the ") + PolygonName(polygon) +
           ": inside it a hole, outside it another part; Shift+double-click closes the ring, "
           "double-click the polygon";
}

// Needs a state still being drawn, as `closed` is then the index of the polygon in hand. The count
// takes in the ring being drawn, so more than one means that an earlier ring of this polygon is
// closed already.
std::string HintFor(const EditState& state)
{
    return RingCount(state, state.closed) > 1 ? FurtherRingHint(state.closed) : DrawingHint(state.closed);
}

// The ring being drawn after others of its polygon: an open outline of its own, dashed,
// with a marker on each vertex; tagged, so that the polygon still counts as open.
std::unique_ptr<Polygon_2D> OpenRing(const std::vector<Vector_2D>& points, COLORREF color)
{
    auto ring = std::make_unique<Polygon_2D>();
    SetRingPoints(*ring, points);
    ring->m_fillStyle = FILL_OUTLINE_ONLY;
    ring->m_drawMode = R2_COPYPEN;
    ring->m_lineColor = color;
    ring->m_lineStyle = PS_DASH;
    ring->m_tags.emplace_back(OPEN_RING_TAG);
    for (const Vector_2D& v : points)
        ring->m_children.push_back(VertexMarker(v, color));
    return ring;
}

// Which of the polygon's rings, as RingOf numbers them, would make its rings invalid: the
// rings the first fault names, drawn dashed.
std::vector<bool> RingsAtFault(const EditState& state, std::size_t polygon)
{
    // One flag for each ring, the polygon's own first: Show reads flag 0 for the polygon and flag
    // k + 1 for its child k.
    std::vector<bool> dashed(RingCount(state, polygon), false);
    if (const std::optional<PolygonSetFault> fault = InputSetFault(PolygonSetOf(state, polygon), polygon)) {
        for (const SetRing& ring : fault->rings)
            dashed[RingOfSetRing(state, polygon, ring.polygon, ring.hole)] = true;
    }
    return dashed;
}

}  // namespace

// Commands outside the editor replace the scene's polygons without telling it, so this has to run
// before the history is used; otherwise an edit of the old polygons would be shown on the new
// ones.
void SceneEditor::Bind()
{
    if (m_scene.Empty()) {
        m_bound = {};
        m_grabbed.reset();
        m_dragged.reset();
        m_refused.clear();
        return;
    }
    // The same two polygons mean the same scene, and its history stays. The bound pointers are
    // weak: an expired one locks to null, so it cannot match an input that exists, even one
    // allocated at the old address.
    if (m_bound[0].lock() == m_scene.inputs[0] && m_bound[1].lock() == m_scene.inputs[1])
        return;
    m_refused.clear();
    m_bound = {m_scene.inputs[0], m_scene.inputs[1]};
    // Show stops a polygon while it is open, so its spin is remembered here and given back once it
    // is closed.
    m_spins = {m_scene.Input(0).m_angularVelocity, m_scene.Input(1).m_angularVelocity};
    m_history.Reset(StateOfScene(m_scene));
    m_saved = m_history.Current();
    m_file.clear();
    m_grabbed.reset();
    m_dragged.reset();
}

bool SceneEditor::CanEdit()
{
    Bind();
    return !m_bound[0].expired();
}

bool SceneEditor::Drawing() { return CanEdit() && m_history.Current().Drawing(); }

std::string SceneEditor::StartDrawing(RECT view)
{
    m_scene.Clear();
    const Vector_2D centre(static_cast<double>((view.left + view.right) / 2),
                           static_cast<double>((view.top + view.bottom) / 2));
    for (std::size_t i = 0; i < 2; ++i) {
        m_scene.inputs[i] = MakeInputPolygon(i);
        m_scene.inputs[i]->m_position = centre;
    }
    // Bind comes before the lines below: it resets the history, the spins and the file name for
    // polygons it has not seen. Left to a later call, it would overwrite the spins and the empty
    // state set here.
    Bind();
    m_spins = {DRAWN_RED_SPIN, DRAWN_BLUE_SPIN};
    EditState empty;
    empty.positions = {centre, centre};
    // `closed` counts the finished polygons, red first: 0 while red is drawn, 1 while blue is, 2
    // when both are done.
    empty.closed = 0;
    m_history.Reset(empty);
    // The blank drawing counts as saved, so Unsaved is false until a vertex is placed.
    m_saved = empty;
    m_grabbed.reset();
    m_dragged.reset();
    Show(empty);
    return StatusOf(empty);
}

OwnFrame SceneEditor::FrameOf(std::size_t polygon) const
{
    return {m_history.Current().positions[polygon], m_scene.Input(polygon).m_angle};
}

// Vertices of all closed polygons are tried before any edge: a point near a vertex is also near
// the edges that meet there, which would otherwise win. Both passes start at the last polygon, so
// blue, drawn over red, is picked where they overlap. The first hit closer than `reach` is
// returned, not the nearest one.
EditTarget SceneEditor::TargetAt(Vector_2D viewPoint, double reach)
{
    if (!CanEdit())
        return {};
    const EditState& state = m_history.Current();
    // A polygon still being drawn cannot be picked: while blue is drawn, `closed` is 1 and only
    // red is tried. The loops test before they decrement, so 2 gives p = 1, then 0, and 0 gives no
    // pass at all.
    const std::size_t closed = std::min(state.closed, state.rings.size());
    for (std::size_t p = closed; p-- > 0;) {
        const OwnFrame frame = FrameOf(p);
        for (std::size_t r = 0; r < RingCount(state, p); ++r) {
            const std::vector<Vector_2D>& ring = RingOf(state, p, r);
            for (std::size_t v = 0; v < ring.size(); ++v) {
                if (Distance(ToView(frame, ring[v]), viewPoint) < reach)
                    return {EditTarget::Kind::Vertex, p, v, ring[v], r};
            }
        }
    }
    for (std::size_t p = closed; p-- > 0;) {
        const OwnFrame frame = FrameOf(p);
        for (std::size_t r = 0; r < RingCount(state, p); ++r) {
            const std::vector<Vector_2D>& ring = RingOf(state, p, r);
            for (std::size_t v = 0; v < ring.size(); ++v) {
                const Vector_2D a = ToView(frame, ring[v]);
                // Edge v runs from vertex v to the next one, and the remainder joins the last
                // vertex to the first. The target carries the nearest point on the edge, not the
                // cursor's, so a vertex inserted there lies on the edge.
                const Vector_2D b = ToView(frame, ring[(v + 1) % ring.size()]);
                const Vector_2D nearest = NearestPointOnSegment(viewPoint, a, b);
                if (Distance(nearest, viewPoint) < reach)
                    return {EditTarget::Kind::Edge, p, v, ToOwn(frame, nearest), r};
            }
        }
    }
    return {};
}

std::string SceneEditor::Place(Vector_2D viewPoint, double merge)
{
    if (!Drawing())
        return {};
    const EditState& current = m_history.Current();
    const OwnFrame frame = FrameOf(current.closed);
    const std::vector<Vector_2D>& ring = DrawnRing(current);
    // A click closer than `merge` to the last vertex adds nothing, so repeated clicks on one spot
    // give one vertex. Only the last vertex is compared; a click near an earlier one is placed.
    if (!ring.empty() && Distance(ToView(frame, ring.back()), viewPoint) < merge)
        return StatusOf(current);
    // Pushed without Commit's check, because an open ring may still cross itself on the way;
    // StatusOf reports that without refusing the vertex.
    Push(PlaceVertex(current, ToOwn(frame, viewPoint)));
    Show(m_history.Current());
    return StatusOf(m_history.Current());
}

// With `anotherRing` the ring in hand is closed and a further one begun in the same polygon;
// without it the whole polygon is closed through Commit. Any refusal leaves the history as it was,
// so drawing goes on from the same vertices.
std::string SceneEditor::CloseDrawn(bool anotherRing)
{
    if (!Drawing())
        return {};
    const EditState& current = m_history.Current();
    const std::size_t polygon = current.closed;
    const bool further = RingCount(current, polygon) > 1;
    const std::vector<Vector_2D>& ring = DrawnRing(current);
    // A further ring not begun: the polygon closes with the rings it has.
    const bool nothingDrawn = further && ring.empty();
    // The polygon's own status would name the same fault again: what to do next follows.
    if (const std::optional<RingFault> fault = nothingDrawn ? std::nullopt : RingFaultOf(ring)) {
        Refuse(ring, *fault, polygon);
        return std::string("Cannot close the ") + (further ? "ring of the " : "") + PolygonName(polygon) +
               ": " + fault->text + ". " + HintFor(current);
    }
    if (!anotherRing || nothingDrawn)
        return Commit(CloseDrawnPolygon(current, m_scene.Input(polygon).m_angle), "Cannot close");
    EditState next = CloseDrawnRing(current);
    // Asked of the rings closed so far, as they will be clipped.
    EditState closedSoFar = next;
    // The last entry is the ring just begun. With the first ring and one hole closed, `more` holds
    // the hole and that new ring, and only the hole may be checked with the first ring.
    closedSoFar.more[polygon].pop_back();
    const PolygonSet set = PolygonSetOf(closedSoFar, polygon);
    if (const std::optional<PolygonSetFault> fault = InputSetFault(set, polygon)) {
        Refuse(set, *fault, polygon);
        return "Cannot close the ring, " + fault->text + ". " + HintFor(current);
    }
    Push(WithoutRepeatedVertices(std::move(next)));
    Show(m_history.Current());
    return StatusOf(m_history.Current());
}

std::string SceneEditor::PasteRing(const std::vector<Vector_2D>& viewRing,
                                   const std::vector<InputRing>& viewMore)
{
    if (!Drawing())
        return {};
    const EditState& current = m_history.Current();
    const std::size_t polygon = current.closed;
    // Asked of the rings as pasted, so that a refusal quotes the numbers as written; the
    // commit asks again in the polygon's own frame.
    if (viewMore.empty()) {
        if (const std::optional<RingFault> fault = RingFaultOf(viewRing)) {
            // No polygon is named because the pasted points are view coordinates already; naming
            // one would turn and shift the marked edges a second time.
            Refuse(viewRing, *fault, std::nullopt);
            return std::string("Pasted polygon refused: ") + fault->text + ". " + StatusOf(current);
        }
    } else {
        const PolygonSet set = RingsAsSet(viewRing, viewMore);
        if (const std::optional<PolygonSetFault> fault = InputSetFault(set, polygon)) {
            Refuse(set, *fault, std::nullopt);
            return "Pasted polygon refused: " + fault->text + ". " + StatusOf(current);
        }
    }
    const OwnFrame frame = FrameOf(polygon);
    const auto inOwnFrame = [&frame](const std::vector<Vector_2D>& points) {
        std::vector<Vector_2D> own;
        own.reserve(points.size());
        for (const Vector_2D& p : points)
            own.push_back(ToOwn(frame, p));
        return own;
    };
    std::vector<InputRing> more;
    for (const InputRing& ring : viewMore)
        more.push_back({ring.role, inOwnFrame(ring.points)});
    return Commit(ReplaceDrawnRing(current, inOwnFrame(viewRing), frame.angle, std::move(more)),
                  "Pasted polygon refused");
}

void SceneEditor::Grab(const EditTarget& vertex)
{
    if (CanEdit() && vertex.kind == EditTarget::Kind::Vertex)
        m_grabbed = vertex;
}

bool SceneEditor::Dragging()
{
    Bind();
    return m_grabbed.has_value();
}

std::string SceneEditor::DragTo(Vector_2D viewPoint)
{
    if (!Dragging())
        return {};
    m_refused.clear();
    // Each move starts from the history's current state, not from the last drag position, so
    // shapes passed on the way leave no trace. The result is shown even when it is at fault; only
    // EndDrag decides whether it is kept.
    m_dragged = MoveVertex(m_history.Current(), m_grabbed->polygon, m_grabbed->index,
                           ToOwn(FrameOf(m_grabbed->polygon), viewPoint), m_grabbed->ring);
    Show(*m_dragged);
    return StatusOf(*m_dragged);
}

// The grab ends whether the move is accepted or refused. A vertex that was never moved, or was
// brought back to where it started, pushes nothing, so undo gets no step that changes nothing.
std::string SceneEditor::EndDrag()
{
    if (!Dragging())
        return {};
    m_grabbed.reset();
    if (!m_dragged)
        return StatusOf(m_history.Current());
    EditState dragged = std::move(*m_dragged);
    m_dragged.reset();
    if (dragged == m_history.Current())
        return StatusOf(dragged);
    return Commit(std::move(dragged), "Move refused");
}

std::optional<std::string> SceneEditor::DragProblem() const
{
    return m_dragged ? ClosedRingProblem(*m_dragged) : std::nullopt;
}

// DragTo clears the marked edges at each move, so they have to be asked for again here once the
// drag has moved on. The result is false without a dragged shape, and also when no edge could be
// marked.
bool SceneEditor::MarkDragFault()
{
    if (!m_dragged)
        return false;
    if (const std::optional<ClosedRingFault> found = FirstClosedRingFault(*m_dragged))
        Refuse(found->set, found->fault, found->polygon);
    return !m_refused.empty();
}

std::string SceneEditor::Insert(const EditTarget& edge)
{
    if (!CanEdit() || edge.kind != EditTarget::Kind::Edge)
        return {};
    // A point at either end of the edge would be a vertex twice over.
    const std::vector<Vector_2D>& ring = RingOf(m_history.Current(), edge.polygon, edge.ring);
    if (Coincide(edge.ownPoint, ring[edge.index]) ||
        Coincide(edge.ownPoint, ring[(edge.index + 1) % ring.size()]))
        return StatusOf(m_history.Current());
    return Commit(InsertVertex(m_history.Current(), edge.polygon, edge.index, edge.ownPoint, edge.ring),
                  "Vertex refused");
}

std::string SceneEditor::Delete(const EditTarget& vertex)
{
    if (!CanEdit() || vertex.kind != EditTarget::Kind::Vertex)
        return {};
    return Commit(DeleteVertex(m_history.Current(), vertex.polygon, vertex.index, vertex.ring),
                  "Delete refused");
}

std::string SceneEditor::DeleteRing(const EditTarget& target)
{
    if (!CanEdit() || target.kind == EditTarget::Kind::None)
        return {};
    // The namespace is spelled out because the member function of the same name hides the free
    // one. No state comes back for a polygon's only part; that refusal has no edge to mark, so
    // earlier marks are cleared.
    std::optional<EditState> next = clipora::DeleteRing(m_history.Current(), target.polygon, target.ring);
    if (!next) {
        m_refused.clear();
        return std::string("Delete Ring refused, ") + PolygonName(target.polygon) +
               ": its only part; Draw Polygons starts a new scene";
    }
    return Commit(std::move(*next), "Delete Ring refused");
}

std::string SceneEditor::Undo() { return Step(&EditHistory::Undo, m_before, m_after); }

std::string SceneEditor::Redo() { return Step(&EditHistory::Redo, m_after, m_before); }

// Undo and Redo differ only in the history move and in which list of kept scenes they take from.
// The scene's own edits go first: after two edits in one scene, kept by KeepForUndo, and one edit
// in the next, the first undo takes back that last edit, the second brings back the earlier scene
// as it was left, and the third takes back its second edit.
std::string SceneEditor::Step(bool (EditHistory::*move)(), std::vector<KeptScene>& from,
                              std::vector<KeptScene>& to)
{
    const bool editable = CanEdit();
    m_refused.clear();
    if (editable && (m_history.*move)()) {
        Show(m_history.Current());
        return StatusOf(m_history.Current());
    }
    if (from.empty())
        return {};
    // The scene being left goes on the other list, so the opposite command can return to it. With
    // an empty scene there is nothing to keep, and Kept would dereference null inputs.
    if (editable)
        to.push_back(Kept());
    KeptScene kept = std::move(from.back());
    from.pop_back();
    return Restore(std::move(kept));
}

bool SceneEditor::CanUndo() { return !m_before.empty() || (CanEdit() && m_history.CanUndo()); }

bool SceneEditor::CanRedo() { return !m_after.empty() || (CanEdit() && m_history.CanRedo()); }

// Has to be called before the scene is replaced, as Kept reads the polygons still in it. A scene
// without an edit to undo is not kept, but the scenes waiting for redo are dropped either way.
void SceneEditor::KeepForUndo()
{
    m_after.clear();
    if (CanEdit() && m_history.CanUndo())
        m_before.push_back(Kept());
}

SceneEditor::KeptScene SceneEditor::Kept() const
{
    return {m_history, m_saved, {m_scene.Input(0).m_angle, m_scene.Input(1).m_angle}, m_spins, m_file};
}

std::string SceneEditor::Restore(KeptScene kept)
{
    m_scene.Clear();
    for (std::size_t i = 0; i < kept.angles.size(); ++i) {
        m_scene.inputs[i] = MakeInputPolygon(i);
        m_scene.inputs[i]->m_angle = kept.angles[i];
    }
    // Bind sees new polygons and resets the history, the spins and the file name, so the kept
    // values go in after it. Without this call the next CanEdit would do that reset and lose them.
    Bind();
    m_history = std::move(kept.history);
    m_saved = std::move(kept.saved);
    m_spins = kept.spins;
    m_file = std::move(kept.file);
    Show(m_history.Current());
    return StatusOf(m_history.Current());
}

void SceneEditor::MarkKept(std::string file)
{
    if (!CanEdit())
        return;
    m_saved = m_history.Current();
    m_file = std::move(file);
}

// Compared by content and not by a flag, so undoing back to the state last marked as kept makes
// this false again.
bool SceneEditor::Unsaved() { return CanEdit() && !(m_history.Current() == m_saved); }

std::string SceneEditor::File() { return CanEdit() ? m_file : std::string(); }

// For new edits only: Restore assigns the history directly, as going through here would empty the
// redo list in the middle of an undo.
void SceneEditor::Push(EditState next)
{
    m_refused.clear();
    m_history.Push(std::move(next));
    // A new edit forgets the scenes that could be redone, as it forgets the edits.
    m_after.clear();
}

std::string SceneEditor::Commit(EditState next, const char* refused)
{
    if (const std::optional<ClosedRingFault> found = FirstClosedRingFault(next)) {
        // The refused shape may be on show already, put there by DragTo, so the current state is
        // drawn back over it. Nothing was pushed, so the undo and redo steps are as before.
        Show(m_history.Current());
        Refuse(found->set, found->fault, found->polygon);
        return std::string(refused) + ", " + found->fault.text + ": the last good shape is kept";
    }
    Push(WithoutRepeatedVertices(std::move(next)));
    Show(m_history.Current());
    return StatusOf(m_history.Current());
}

std::string SceneEditor::StatusLine()
{
    if (!CanEdit())
        return {};
    return StatusOf(m_dragged ? *m_dragged : m_history.Current());
}

// A fault in a closed ring comes first, then one in the ring being drawn, then the hint for the
// next click. An empty text means that both polygons are closed and no fault was found.
std::string SceneEditor::StatusOf(const EditState& state) const
{
    if (auto problem = ClosedRingProblem(state))
        return *problem;
    if (!state.Drawing())
        return {};
    const std::size_t polygon = state.closed;
    const std::vector<Vector_2D>& ring = DrawnRing(state);
    // One or two vertices do not make a ring yet, so the first clicks get the hint instead of a
    // complaint.
    if (ring.size() >= 3) {
        if (auto problem = RingProblem(ring))
            return std::string(PolygonName(polygon)) + ": " + *problem;
    }
    return HintFor(state);
}

const std::vector<RefusedEdge>& SceneEditor::RefusedEdges()
{
    Bind();
    return m_refused;
}

// `polygon` names the frame the ring is given in: its points are converted to the view when it is
// set, and taken as view points when it is empty.
void SceneEditor::Refuse(const std::vector<Vector_2D>& ring, const RingFault& fault,
                         std::optional<std::size_t> polygon)
{
    m_refused.clear();
    const std::optional<OwnFrame> frame = polygon ? std::optional(FrameOf(*polygon)) : std::nullopt;
    const auto inScene = [&frame](Vector_2D p) { return frame ? ToView(*frame, p) : p; };
    // Edge i joins vertex i to the next and is numbered from 1 for the user: in a triangle, edge 2
    // runs from the third vertex back to the first and is stored as number 3. An index past the
    // ring is skipped.
    for (const std::size_t edge : fault.edges) {
        if (edge < ring.size())
            m_refused.push_back({inScene(ring[edge]), inScene(ring[(edge + 1) % ring.size()]), edge + 1});
    }
}

void SceneEditor::Refuse(const PolygonSet& set, const PolygonSetFault& fault,
                         std::optional<std::size_t> polygon)
{
    m_refused.clear();
    const std::optional<OwnFrame> frame = polygon ? std::optional(FrameOf(*polygon)) : std::nullopt;
    const auto inScene = [&frame](Vector_2D p) { return frame ? ToView(*frame, p) : p; };
    for (const SetEdge& edge : fault.edges) {
        const Polygon& part = set.at(edge.polygon);
        // A negative hole index stands for the part's outer ring; from 0 on it picks one of its
        // holes.
        const Ring& ring = edge.hole < 0 ? part.outer : part.holes.at(static_cast<std::size_t>(edge.hole));
        if (edge.edge < ring.size())
            m_refused.push_back(
                {inScene(ring[edge.edge]), inScene(ring[(edge.edge + 1) % ring.size()]), edge.edge + 1});
    }
}

void SceneEditor::Show(const EditState& state)
{
    // The clipping output goes with the inputs it was made from.
    m_scene.outcome.reset();
    for (std::size_t i = 0; i < state.rings.size(); ++i) {
        Polygon_2D& polygon = m_scene.Input(i);
        SetRingPoints(polygon, state.rings[i]);
        polygon.m_position = state.positions[i];
        // With a ring closed by Shift+double-click, the polygon shows its closed rings as
        // it will be, and the ring being drawn on top of them.
        const bool drawingFurther = i == state.closed && !state.more[i].empty();
        // Open means that no ring of the polygon is closed yet. With `closed` at 1 and nothing in
        // blue's `more`, red is filled and blue is an outline; once blue has a further ring in
        // hand, blue is filled too.
        const bool open = i >= state.closed && !drawingFurther;
        polygon.m_fillStyle = open ? FILL_OUTLINE_ONLY : FILL_SOLID;
        polygon.m_drawMode = open ? R2_COPYPEN : R2_NOTXORPEN;
        polygon.m_lineColor = open ? polygon.m_fillColor : COLOR_BLUE;
        // A polygon being drawn stands still even when it is shown filled, so that its placed
        // vertices do not turn away while the next is chosen.
        polygon.m_angularVelocity = i >= state.closed ? 0.0 : m_spins[i];
        // Only the rings closed so far are the polygon's, and asked whether they are valid.
        std::optional<EditState> withoutDrawn;
        if (drawingFurther) {
            withoutDrawn = state;
            withoutDrawn->more[i].pop_back();
        }
        const EditState& closedRings = withoutDrawn ? *withoutDrawn : state;
        // The rings have to be the only children until their line styles are set: `dashed` has one
        // flag for the polygon and one for each entry of `more`, so a marker added earlier would
        // read past its end.
        SetMoreRings(polygon, closedRings.more[i]);
        const std::vector<bool> dashed =
            open ? std::vector<bool>(RingCount(closedRings, i), true) : RingsAtFault(closedRings, i);
        polygon.m_lineStyle = dashed[0] ? PS_DASH : PS_SOLID;
        for (std::size_t k = 0; k < polygon.m_children.size(); ++k)
            polygon.m_children[k]->m_lineStyle = dashed[k + 1] ? PS_DASH : PS_SOLID;
        if (open) {
            for (const Vector_2D& v : state.rings[i])
                polygon.m_children.push_back(VertexMarker(v, polygon.m_fillColor));
        }
        if (drawingFurther)
            polygon.m_children.push_back(OpenRing(state.more[i].back().points, polygon.m_fillColor));
    }
}

}  // namespace clipora
