#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "control/edit_history.h"
#include "control/scene.h"
#include "geometry/polygon_2d.h"
#include "geometry/rect.h"
#include "geometry/ring_problem.h"

namespace clipora {

// An edge of a refused ring where it lies in the scene, with the number the refusal
// gives it (from 1), for the view to mark.
struct RefusedEdge {
    Vector_2D from;
    Vector_2D to;
    std::size_t number = 0;
};

// What a click at a view point would act on.
struct EditTarget {
    enum class Kind { None, Vertex, Edge };
    Kind kind = Kind::None;
    std::size_t polygon = 0;
    std::size_t index = 0;  // the vertex, or the vertex the edge leaves
    Vector_2D ownPoint;     // on an edge: the nearest point of it, in the polygon's own frame
    std::size_t ring = 0;   // as RingOf numbers the polygon's rings
};

// Draws and edits the scene's two inputs through an undo history, and puts each state into the scene. An edit
// that would leave a closed polygon not simple is refused and the last good shape stays; a vertex being
// dragged may pass through such shapes, which show dashed. Editing a clipped scene
// drops the clipping output, and the polygons turn again. A new scene that replaces an
// edited one keeps it for Undo, which brings it back whole once the new scene's own edits
// are undone. Each operation returns the status line for the scene as it then stands
// ("" when there is nothing to say).
class SceneEditor {
public:
    // Edits `scene`, which must outlive the editor.
    explicit SceneEditor(Scene& scene) : m_scene(scene) {}

    // Empties the scene for drawing the red polygon, then the blue, about the view's centre.
    std::string StartDrawing(RECT view);
    bool Drawing();
    // Whether the scene holds two polygons to edit.
    bool CanEdit();
    // The history starts over when the scene is no longer the one edited last; the
    // polygons' spins are noted then, for when an edit undoes a clipping.
    void Bind();

    // The vertex within `reach` of the view point, else the edge, of every ring of the
    // closed polygons, the blue one (drawn on top) first.
    EditTarget TargetAt(Vector_2D viewPoint, double reach);

    // A point within `merge` of the vertex placed last adds nothing: the second press of
    // the double-click that closes the polygon lands there.
    std::string Place(Vector_2D viewPoint, double merge = 0.0);
    // Closes the polygon being drawn, or with `anotherRing` (Shift+double-click) only the
    // ring being drawn, and goes on with a further ring of the same polygon: inside it a
    // hole, outside it another part. A ring that would make the polygon's rings invalid
    // does not close.
    std::string CloseDrawn(bool anotherRing = false);
    // The polygon being drawn takes a ring, and any further rings, given in view
    // coordinates, and is closed.
    std::string PasteRing(const std::vector<Vector_2D>& viewRing,
                          const std::vector<InputRing>& viewMore = {});
    // A drag: Grab takes a vertex target, DragTo moves it for show only, and EndDrag
    // keeps the shape or refuses it. A new scene ends a drag without a trace.
    void Grab(const EditTarget& vertex);
    bool Dragging();
    std::string DragTo(Vector_2D viewPoint);
    std::string EndDrag();
    // Why the shape shown while dragging is not simple, or nothing.
    std::optional<std::string> DragProblem() const;
    // A command refused that shape: its edges at fault are marked, as a release would
    // mark them, until the drag moves on. Whether any are.
    bool MarkDragFault();
    std::string Insert(const EditTarget& edge);
    std::string Delete(const EditTarget& vertex);
    // Delete Ring: removes the ring of the target, a vertex or an edge, with the holes of a
    // part; refused for a polygon's only part.
    std::string DeleteRing(const EditTarget& target);
    std::string Undo();
    std::string Redo();

    bool CanUndo();
    bool CanRedo();

    // Called before a new scene replaces the one on show: an edited scene is kept for
    // Undo, and what could be redone is forgotten.
    void KeepForUndo();
    // The scene on show is the one kept in `file` (opened from it or saved to it): it has
    // no unsaved edits until the next one.
    void MarkKept(std::string file);
    // Whether the scene on show differs from the one last opened, saved or made.
    bool Unsaved();
    // The file the scene on show was opened from or saved to; "" for none.
    std::string File();

    // The status line for the scene as it stands, "" for a scene not being edited.
    std::string StatusLine();

    // The edges at fault of the ring refused last (a ring that would not close, a pasted
    // ring, a shape a move, an insert or a delete would have made), until the next edit
    // or a new scene; none when the refusal names no edge.
    const std::vector<RefusedEdge>& RefusedEdges();
    // A command other than an edit changes what the marks were about.
    void ForgetRefusal() { m_refused.clear(); }

    const EditState& Current() const { return m_history.Current(); }
    // The spin polygon `polygon` turns by when played, noted before any clipping stopped it.
    double Spin(std::size_t polygon) const { return m_spins.at(polygon); }

private:
    // A scene replaced by a new one, as Undo brings it back.
    struct KeptScene {
        EditHistory history;
        EditState saved;
        std::array<double, 2> angles{};
        std::array<double, 2> spins{};
        std::string file;
    };

    OwnFrame FrameOf(std::size_t polygon) const;
    void Push(EditState next);
    std::string Commit(EditState next, const char* refused);
    KeptScene Kept() const;
    // Puts a kept scene back in the scene in place of the one on show.
    std::string Restore(KeptScene kept);
    // Undo or Redo: an edit of the scene on show, else the scene kept last on that side.
    std::string Step(bool (EditHistory::*move)(), std::vector<KeptScene>& from, std::vector<KeptScene>& to);
    std::string StatusOf(const EditState& state) const;
    // Marks the fault's edges of `ring`, given in polygon `polygon`'s own frame, or in the
    // scene's when `polygon` is none.
    void Refuse(const std::vector<Vector_2D>& ring, const RingFault& fault,
                std::optional<std::size_t> polygon);
    // The same for a fault of a polygon's rings, each edge on its own ring.
    void Refuse(const PolygonSet& set, const PolygonSetFault& fault, std::optional<std::size_t> polygon);
    void Show(const EditState& state);

    Scene& m_scene;
    EditHistory m_history;
    std::array<std::weak_ptr<Polygon_2D>, 2> m_bound;
    std::array<double, 2> m_spins{};
    std::optional<EditTarget> m_grabbed;
    std::optional<EditState> m_dragged;
    EditState m_saved;  // the state last opened, saved or made
    std::string m_file;
    std::vector<KeptScene> m_before;  // scenes replaced, the last one last
    std::vector<KeptScene> m_after;   // scenes undone, the next one last
    std::vector<RefusedEdge> m_refused;
};

// Spins given to drawn polygons, in opposite senses, like two random ones often turn.
inline constexpr double DRAWN_RED_SPIN = 3.1415926 / 200;
inline constexpr double DRAWN_BLUE_SPIN = -3.1415926 / 300;

}  // namespace clipora
