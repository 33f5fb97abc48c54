// A source for the fixture's libraries; the layer check never builds them.
