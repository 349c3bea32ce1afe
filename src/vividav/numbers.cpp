// Number reading and number texts.
